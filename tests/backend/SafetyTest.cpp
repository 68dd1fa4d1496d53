#include <atomic>
#include <set>
#include <thread>

#include "backend/store/Database.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/api/Endpoints.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/TextTables.h"
#include "tests/backend/ServerTest.h"

namespace {

using testing::HasSubstr;

/// The endpoints whose keys the test of bad values leaves alone: the table list and a new account have tests of their
/// own, and the rest are not spoiled yet. Any other endpoint with keys must be among its requests.
const std::set<std::string_view> kUnspoiled{
    "GetTableList", "CreatUserAccount",
    // Not spoiled yet.
    "GetUserAccountData", "UpdateUserAccount", "DeleteUserAccount", "UpdateChatBanList", "UpdateCombatPower",
    "GetAdvancementOptionList", "GetArousalPassiveList", "GetUserDugeontList", "GetUserDugeontCountList",
    "MatchingArenaOrReTry", "GetRankingDataList", "UpdateUserRankingData", "ReceiveUserPost", "DeleteUserPost",
    "GetUserQuestList", "GetUserShopDataList", "SelectSummonShopReward", "RewardLevelUPPackage", "UpdateTutorial",
    "BonusRewardBurgerQueenEvent"};

/// Each request spoils only keys that its endpoint describes, and every endpoint with keys is spoiled or left alone.
void ExpectToSpoilEveryEndpoint(const std::vector<std::pair<const char*, Value>>& requests) {
    std::set<std::string_view> unspoiled;
    for (const Api::Endpoint& endpoint : Api::All())
        if (endpoint.request.size() > 0 && !kUnspoiled.contains(endpoint.Name())) unspoiled.insert(endpoint.Name());
    for (const auto& [operation, keys] : requests) {
        const std::string_view name = std::string_view(operation).substr(operation[0] == '/');
        const Api::Endpoint* endpoint = Api::Find(name);
        ASSERT_TRUE(endpoint) << operation << " is no endpoint";
        for (const auto& [key, value] : keys.Members())
            EXPECT_TRUE(endpoint->request.Contains(key)) << operation << " has no key " << key;
        unspoiled.erase(name);
    }
    EXPECT_THAT(unspoiled, testing::IsEmpty()) << "endpoints whose keys are never spoiled";
}

class SafetyTest : public ServerTest {
protected:
    int StatusOfLoad(ApiPlayer& who) {
        return who.Post("GetUserItemList", Value{{"UserIDX", who.id}}.ToMessagePack()).status;
    }

    /// Accounts are made no faster than people could, so a test makes fewer than twenty.
    RESULT_TYPE CreateAccount(const std::string& userId, const std::string& name) {
        return Try("CreatUserAccount", {{"UserID", userId}, {"Server", 2}, {"Name", name}});
    }

    HttpConnection::Response Get(std::string_view target) {
        return HttpConnection(server->Port()).Request("GET", target);
    }

    /// All that can be read of the account.
    Value Everything() {
        Value state = Value::List({player.SignIn().Set("Token", 0)});
        for (const char* list : {"GetUserAbilityData", "GetUserHeroData", "GetUserItemList", "GetUserEquipmentData",
                                 "GetUserSoulData", "GetUserPostList", "GetUserSummonDataList", "GetUserBuffList",
                                 "GetArenaInfo", "GetInsideMarketingInfo", "GetAttendanceFirstInfo"})
            state.Add(Do(list));
        for (const char* list : {"GetUserHeroLinkData", "GetAdvancementOptionList", "GetArousalPassiveList"})
            state.Add(Do(list, {{"Preset", -1}, {"Slot", -1}}));
        for (int kind = 1; kind <= 4; ++kind)
            state.Add(Do("GetUserQuestList", {{"Type", kind}})).Add(Do("GetUserDugeontList", {{"Type", kind}}));
        return state;
    }
};

TEST_F(SafetyTest, ATokenServesOnlyItsOwnAccountUntilTheNextSignIn) {
    ApiPlayer other(server->Port(), "Brin");
    other.SignUp();
    EXPECT_EQ(Try("LevelUpAbility", {{"UserIDX", other.id}, {"Type", 1}, {"Count", 1}}), FAILE);
    other.token = player.token;
    EXPECT_EQ(StatusOfLoad(other), 600);

    const int stale = player.token;
    player.SignIn();
    EXPECT_EQ(StatusOfLoad(player), 200);
    const int fresh = std::exchange(player.token, stale);
    EXPECT_EQ(StatusOfLoad(player), 600);

    player.token = fresh;
    Do("DeleteUserAccount", player.Identity());
    EXPECT_EQ(StatusOfLoad(player), 601);
    EXPECT_EQ(server->Log(), "");
}

TEST_F(SafetyTest, ARepeatedRequestGetsItsFirstReplyAndAppliesNothing) {
    const Value first = player.Call("Hunter", Kills(1, 1, 3), "a");
    const Value after = Everything();
    EXPECT_EQ(player.Call("Hunter", Kills(1, 1, 3), "a"), first);
    EXPECT_EQ(Everything(), after);
    EXPECT_NE(player.Call("Hunter", Kills(1, 1, 3), "b"), first);

    ApiPlayer other(server->Port(), "Brin");
    other.SignUp();
    EXPECT_NE(other.Call("Hunter", Kills(1, 1, 1), "a"), first) << "an id is its sender's alone";
}

TEST_F(SafetyTest, ARetryIsKnownHoweverManyRequestsOthersMakeMeanwhile) {
    Grant(TYPE_GOODS::GOLD, 1'000'000);
    Grant(TYPE_GOODS::EXP, 1'000'000);
    const Value first = player.Call("LevelHero", {{"Count", 1}}, "level");
    ASSERT_EQ(ResultOf(first), SUCCESS);
    const std::uint64_t gold = Held("Gold");
    ApiPlayer other(server->Port(), "Brin");
    other.SignUp();
    constexpr int kOthersRequests = 1'100;
    constexpr int kOwnRequests = 10;
    for (int i = 0; i < kOthersRequests; ++i)
        other.Call("GetUserItemList", Value::EmptyMap(), fmt::format("other {}", i));
    for (int i = 0; i < kOwnRequests; ++i) player.Call("GetUserItemList", Value::EmptyMap(), fmt::format("own {}", i));
    EXPECT_EQ(player.Call("LevelHero", {{"Count", 1}}, "level"), first);
    EXPECT_EQ(Held("Gold"), gold);
}

TEST_F(SafetyTest, BadValuesAreRefusedAndChangeNothing) {
    for (const auto goods : {TYPE_GOODS::RUBY, TYPE_GOODS::GOLD, TYPE_GOODS::EXP, TYPE_GOODS::SAPPHIRE})
        Grant(goods, 10'000'000);
    for (const int item : {1, 5, 6, 9}) server->Grant(TYPE_ITEM::ITEM, item, 1000);
    server->Grant(TYPE_ITEM::CARD, 41201, 1000);
    server->Grant(TYPE_ITEM::EQUIPMENT, 114, 1000);
    server->Grant(TYPE_ITEM::SOUL, 1, 1000);
    server->SetProgress({{"level", 70}, {"tier", 2}, {"skills", 5}, {"stats", 10}});
    Do("Hunter", Kills(1, 1, 10));
    Do("MatchingArenaOrReTry", {{"ReTryType", -1}});

    const std::vector<std::pair<const char*, Value>> requests{
        {"Hunter", Kills(1, 1, 1)},
        {"UpdateHunterStage", {{"Chapter", 1}, {"Stage", 1}}},
        {"LevelHero", {{"Count", 1}}},
        {"LevelUpAbility", {{"Type", 1}, {"Count", 1}}},
        {"UseItems", {{"Index", 101}, {"Count", 1}}},
        {"LevelSoul", {{"Index", 1}}},
        {"SetEquipmentSlot", {{"Type", 1}, {"Index", 114}}},
        {"LevelEquipment", {{"Index", 114}, {"Count", 1}}},
        {"EvolutionEquipment", {{"Index", 114}, {"Count", 1}}},
        {"GetUserHeroLinkData", {{"Preset", 1}}},
        {"SetLinkHero", {{"Type", 0}, {"Slot", 0}, {"Index", 41201}}},
        {"UpdateUserHeroLinkData", {{"Slot", 5}}},
        {"LevelHeroSkill", {{"Index", 41201}, {"SkillIndex", 1}, {"Count", 1}}},
        {"SetHeroSkill", {{"Index", 41201}, {"SkillIndex", 2}}},
        {"UpdateUserExchange", {{"Type", 6}, {"Index", 4}, {"Value", 41201}}},
        {"UpdateAdvancementOptionLock", {{"Index", 1}}},
        {"UpdateArousalPassive", {{"Type", 0}, {"Index", 1}}},
        {"UpdateDungeonStage",
         {{"Type", 1}, {"Floor", 1}, {"Stage", 1}, {"Count", 1}, {"Clear", true}, {"BonusList", Value::List()}}},
        {"UpdateGoodsDungeon", {{"Type", 3}, {"Floor", 10}, {"Count", 5}, {"Is_ADS", false}}},
        {"UpdateArena", {{"Win", 1}, {"PlayTime", 9}}},
        {"ReTryArena", {{"ReTryType", 0}}},
        {"CompleteUserQuest", {{"Type", 1}, {"Index", 1}}},
        {"UpdateUserQuestCount", {{"QuestType", 16}, {"Count", 1}}},
        {"BuyUserShop", {{"Index", 102}, {"Platform", 0}}},
        {"SummonShop", {{"Type", 1}, {"Count", 1}, {"IsAds", false}}},
        {"RewardInsideMarketing", {{"Index", 1}}},
        {"RewardAttendanceFirst", {{"Index", 1}}},
        {"UpdateBuff", {{"Type", 21}}},
        {"ClientReward", {{"Type", 100001}, {"Chapter", 1}, {"Stage", 1}}},
        {"RewardBurgerQueenEvent", {{"Type", 1}}},
        {"/ExecuteCoupon", {{"Coupon", "welcome"}}},
    };
    const std::vector<Value> badValues{-2, 2'147'483'647, 1ull << 40, 1.5, "1", nullptr, Value::EmptyMap()};
    const auto complete = [](Value keys) { return keys.Set("RemainingHP", 0); };
    ExpectToSpoilEveryEndpoint(requests);

    const Value before = Everything();
    for (const auto& [operation, keys] : requests) {
        for (const auto& [key, good] : keys.Members()) {
            Value spoiled = complete(keys);
            for (const Value& bad : badValues)
                EXPECT_NE(Try(operation, spoiled.Set(key, bad)), SUCCESS) << operation << " " << spoiled.ToJson();
            spoiled.Remove(key);
            EXPECT_NE(Try(operation, spoiled), SUCCESS) << operation << " without " << key;
        }
    }
    EXPECT_EQ(Everything(), before);
    // It was the bad value that each was refused for.
    for (const auto& [operation, keys] : requests) Do(operation, complete(keys));
}

TEST_F(SafetyTest, ASummonOfMorePullsThanAnyButtonBuysIsRefusedAtOnce) {
    Grant(TYPE_GOODS::RUBY, 10'000'000);
    int most = 0;
    for (const char* button : {"summon_cnt1", "summon_cnt2", "summon_cnt3", "summon_cnt4"})
        most = std::max(most, Define::Int(button));
    const auto summon = [](int count, bool isAds) { return Value{{"Type", 1}, {"Count", count}, {"IsAds", isAds}}; };

    const Value before = Everything();
    for (const bool isAds : {false, true}) {
        for (const int count : {most + 1, std::numeric_limits<int>::max()}) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(Try("SummonShop", summon(count, isAds)), FAILE) << count << (isAds ? " by ad" : "");
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        }
    }
    EXPECT_EQ(Everything(), before);
    // What the game asks for.
    Do("SummonShop", summon(most, false));
    Do("SummonShop", summon(1, true));
}

TEST_F(SafetyTest, MalformedAndOversizedBodiesAreRefused) {
    const Value before = Everything();
    const std::string good = Value{{"UserIDX", player.id}}.Merge(Kills(1, 1, 1)).ToMessagePack();
    for (const std::string& body :
         {std::string(), good.substr(0, good.size() - 1), good + "x", std::string(60'000, '\x91'),
          std::string("\xDD\xFF\xFF\xFF\xFF"), Value(7).ToMessagePack()}) {
        const auto response = player.Post("Hunter", body);
        ASSERT_EQ(response.status, 200);
        EXPECT_EQ(ResultOf(Value::FromMessagePack(response.body)), FAILE);
    }
    // The server hangs up without reading the rest, so its answer may be lost on the way.
    EXPECT_THAT(player.Post("Hunter", std::string(70'000, 'x')).status, testing::AnyOf(413, 0));
    HttpConnection noise(server->Port());
    noise.Send("\x16\x03\x01 this is not HTTP\r\n\r\n");
    EXPECT_EQ(noise.Receive(1), "");
    EXPECT_EQ(Everything(), before);
}

TEST_F(SafetyTest, AKillAtAnyMomentLosesNoAcknowledgedRequest) {
    const int port = server->Port();
    const std::uint64_t startingGold = Held("Gold");
    Do("Hunter", Kills(1, 1, 1));
    const std::uint64_t goldPerKill = Held("Gold") - startingGold;

    Random random(7);
    std::atomic<int> acknowledged = 1;
    const auto report = [&] {
        const std::string body = Value{{"UserIDX", player.id}}.Merge(Kills(1, 1, 1)).ToMessagePack();
        return player.Post("Hunter", body, std::to_string(acknowledged)).status == 200;
    };
    for (int round = 0; round < 6; ++round) {
        const int target = acknowledged + random.Range(1, 10);
        std::jthread hunter([&] {
            while (report()) ++acknowledged;
        });
        while (acknowledged < target) std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
        server->Kill();
        hunter.join();

        // The interrupted request may or may not have been applied; sent again, it counts once either way.
        server.emplace(Options(port));
        ASSERT_TRUE(report());
        ++acknowledged;
        EXPECT_EQ(Held("Gold"), startingGold + acknowledged * goldPerKill);
    }
}

TEST_F(SafetyTest, AccountsAreMadeNoFasterThanPeopleCould) {
    // This test's own player is one of those at once.
    constexpr int kAtOnce = 20;
    constexpr auto kFlood = std::chrono::seconds(2);
    int made = 0;
    int tried = 0;
    for (const auto end = std::chrono::steady_clock::now() + kFlood; std::chrono::steady_clock::now() < end; ++tried) {
        ApiPlayer bot(server->Port(), fmt::format("Bot{}", tried));
        made +=
            ResultOf(bot.Call("CreatUserAccount", bot.Identity().Set("Name", fmt::format("Bot{}", tried)))) == SUCCESS;
    }
    // One more may have come back in the time that the server took to start.
    EXPECT_THAT(made, testing::AllOf(testing::Ge(kAtOnce - 1), testing::Le(kAtOnce)))
        << "of " << tried << " tried in " << kFlood.count() << " s";
}

TEST_F(SafetyTest, ADamagedStoreIsRefusedWithWhatToDo) {
    // A second account gives the indexes of accounts two entries each, which a damage can reorder or make alike.
    ApiPlayer(server->Port(), "Zoe").SignUp();
    Do("GetUserItemList");
    const int port = server->Port();
    server.reset();
    const std::filesystem::path file = folder.Path() / "world.db";
    const std::string intact = Files::Read(file).value();
    const auto flipped = [&](std::size_t at) {
        std::string bytes = intact;
        bytes.at(at) ^= 0x04;
        return bytes;
    };
    const std::size_t pageSize =
        (static_cast<unsigned char>(intact.at(16)) << 8) | static_cast<unsigned char>(intact.at(17));
    // A key of the account's state: with one letter changed, the state would still be read, without that member.
    const std::size_t key = intact.find(
        "\xA7"
        "blocked");
    ASSERT_NE(key, std::string::npos);
    const auto [indexPage, tablePage, userId] = [&] {
        Backend::Database store(file);
        const auto rootPage = [&](std::string_view name) {
            Backend::Statement root =
                store.Prepare(fmt::format("SELECT rootpage FROM sqlite_master WHERE name = '{}'", name));
            return root.Step() ? static_cast<std::size_t>(root.Integer(0)) : 0;
        };
        Backend::Statement row = store.Prepare("SELECT user_id FROM accounts");
        return std::tuple{rootPage("sqlite_autoindex_accounts_1"), rootPage("accounts"),
                          row.Step() ? row.Bytes(0) : std::string()};
    }();
    // The player's entry in the index that finds an account by player: with a letter changed, the table and the index
    // are each sound on their own, but the player would no longer be found and would be sent to make a new account.
    ASSERT_GT(indexPage, 0U);
    const std::size_t entry = intact.find("Ada", (indexPage - 1) * pageSize);
    ASSERT_LT(entry, indexPage * pageSize);
    // The region in the player's row, which no digest covers and which follows the user id: both indexes would lead
    // to a row of another region.
    ASSERT_GT(tablePage, 0U);
    ASSERT_FALSE(userId.empty());
    const std::size_t region = intact.find(userId, (tablePage - 1) * pageSize) + userId.size();
    ASSERT_LT(region, tablePage * pageSize);
    ASSERT_EQ(intact.at(region), ToInt(Config::DEFAULT_SERVER));
    // The two entries of the index that finds an account by player, in the other order: each entry is still one of
    // a row, but a search that passes over the wrong half of the page misses the player.
    std::string swapped = intact;
    {
        constexpr std::size_t kLeafHeader = 8;
        const std::size_t cells = (indexPage - 1) * pageSize + kLeafHeader;
        ASSERT_EQ(intact.at(cells - kLeafHeader), '\x0A') << "a leaf of an index";
        ASSERT_EQ(intact.at(cells - kLeafHeader + 4), '\x02') << "with two entries";
        std::swap_ranges(swapped.begin() + static_cast<std::ptrdiff_t>(cells),
                         swapped.begin() + static_cast<std::ptrdiff_t>(cells + 2),
                         swapped.begin() + static_cast<std::ptrdiff_t>(cells + 2));
    }
    // The second player's folded name made the first's, in the row and in its index alike, which agree on it: the
    // names would no longer be told apart, and a name taken twice could be taken again.
    std::string repeated = intact;
    ASSERT_NE(intact.find("zoe"), std::string::npos);
    for (std::size_t at = repeated.find("zoe"); at != std::string::npos; at = repeated.find("zoe", at))
        repeated.replace(at, 3, "ada");

    const struct {
        const char* where;
        std::string bytes;
    } damages[] = {
        {"the file's header", flipped(0)},
        {"a table's page", flipped(pageSize)},
        {"an account's state", flipped(key + 1)},
        {"an index's entry", flipped(entry + 1)},
        {"a row's indexed column", flipped(region)},
        {"two index entries swapped", swapped},
        {"a name held twice in a unique index", repeated},
    };
    for (const auto& [where, bytes] : damages) {
        Files::WriteAtomically(file, bytes);
        EXPECT_THAT([&] { ServerProcess damaged(Options(port)); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr("world.db is damaged"), HasSubstr("put back a copy"))))
            << where;
    }
    Files::WriteAtomically(file, intact);
    server.emplace(Options(port));
    EXPECT_EQ(ApiPlayer(port, "Ada").SignIn()["Name"], Value("Ada"));
}

TEST_F(SafetyTest, ALogDamagedAfterAKillIsRefusedAndOneThatAKillCutShortIsNot) {
    constexpr int kReports = 30;
    const std::uint64_t startingGold = Held("Gold");
    for (int report = 0; report < kReports; ++report) Do("Hunter", Kills(1, 1, 1));
    const std::uint64_t gold = Held("Gold");
    const std::uint64_t goldPerReport = (gold - startingGold) / kReports;
    const int port = server->Port();
    server->Kill();
    server.reset();

    const std::filesystem::path store = folder.Path() / "world.db";
    const std::filesystem::path log = folder.Path() / "world.db-wal";
    const std::string intactStore = Files::Read(store).value();
    const std::string intactLog = Files::Read(log).value();
    const std::size_t frameBytes =
        24 + ((static_cast<unsigned char>(intactLog.at(10)) << 8) | static_cast<unsigned char>(intactLog.at(11)));
    const std::size_t frames = (intactLog.size() - 32) / frameBytes;
    ASSERT_GT(frames, 20U) << "the reports are in the log";
    const auto flipped = [&](std::size_t at) {
        std::string bytes = intactLog;
        bytes.at(at) ^= 0x10;
        return bytes;
    };
    // What a start makes of the store and the log: the refusal, or how much of the player's play it lost.
    const auto start = [&](std::string_view logBytes) -> std::string {
        Files::WriteAtomically(store, intactStore);
        Files::WriteAtomically(log, logBytes);
        try {
            server.emplace(Options(port));
        } catch (const std::runtime_error& refusal) {
            return refusal.what();
        }
        ApiPlayer returning(port, "Ada");
        const Value account = returning.Call("GetUserAccountData", returning.Identity());
        server->Kill();
        server.reset();
        if (ResultOf(account) != SUCCESS) return "started without the account";
        const std::uint64_t lost = (gold - account["Gold"].AsUInt64()) / goldPerReport;
        return fmt::format("started with {} of {} reports lost", lost, kReports);
    };

    const std::size_t early = 32 + frameBytes * (frames / 4);
    // A write that a kill cut short after its first frame, behind the frame that committed the write before it.
    const auto commits = [&](std::size_t frame) {
        const std::size_t at = 32 + frameBytes * frame + 4;
        return intactLog.substr(at, 4) != std::string(4, '\0');
    };
    std::size_t committing = frames - 2;
    while (committing > 0 && !(commits(committing) && !commits(committing + 1))) --committing;
    ASSERT_GT(committing, 0U) << "no write of several frames";
    const std::string cutShort = intactLog.substr(0, 32 + frameBytes * (committing + 2));
    std::string committedDamaged = cutShort;
    committedDamaged.at(32 + frameBytes * committing + 24 + frameBytes / 2) ^= 0x10;

    const struct {
        const char* where;
        std::string bytes;
    } damages[] = {
        {"an early frame's page", flipped(early + 24 + frameBytes / 2)},
        {"an early frame's page number", flipped(early + 3)},
        {"an early frame's salt", flipped(early + 9)},
        {"the log's header", flipped(17)},
        {"a committing frame's page, with the next write begun after it", committedDamaged},
    };
    for (const auto& [where, bytes] : damages)
        EXPECT_THAT(start(bytes), testing::AllOf(HasSubstr("world.db-wal is damaged"), HasSubstr("put back a copy")))
            << where;

    // The other way out that the refusal gives: without its log, the store is served as it was before the log's
    // changes.
    Files::WriteAtomically(store, intactStore);
    std::filesystem::remove(log);
    server.emplace(Options(port));
    server->Kill();
    server.reset();

    // A kill in the middle of a write leaves the frame that it was writing cut short, or whole but unfinished. The
    // last write was a sign-in's, so no report is lost with it.
    const std::string lastFrame = intactLog.substr(intactLog.size() - frameBytes);
    const struct {
        const char* what;
        std::string bytes;
    } fair[] = {
        {"the log as it was", intactLog},
        {"half a frame more", intactLog + lastFrame.substr(0, frameBytes / 2)},
        {"a frame more that never committed", intactLog + lastFrame},
        {"a last frame written in part", flipped(intactLog.size() - frameBytes / 2)},
    };
    for (const auto& [what, bytes] : fair) EXPECT_THAT(start(bytes), HasSubstr("with 0 of")) << what;
    EXPECT_THAT(start(cutShort), HasSubstr("started with")) << "a write cut short after its first frame";
}

TEST_F(SafetyTest, ALogThatStartedOverAfterItsChangesWereStoredOpensWhole) {
    // Once its changes are in the store, the log is written again from its start, under new salts, and the frames of
    // the generation before stay behind the new ones until they are written over.
    const std::filesystem::path log = folder.Path() / "world.db-wal";
    const auto salt = [&] { return Files::Read(log).value_or("").substr(16, 4); };
    const std::string firstSalt = salt();
    constexpr int kMostReports = 3000;
    int reports = 0;
    while (salt() == firstSalt && reports < kMostReports) ++reports, Do("Hunter", Kills(1, 1, 1));
    ASSERT_NE(salt(), firstSalt) << "after " << reports << " reports";
    for (int more = 0; more < 5; ++more) Do("Hunter", Kills(1, 1, 1));
    const std::uint64_t gold = Held("Gold");
    const int port = server->Port();
    server->Kill();

    server.emplace(Options(port));
    EXPECT_EQ(ApiPlayer(port, "Ada").SignIn()["Gold"].AsUInt64(), gold);
}

TEST_F(SafetyTest, AStartRemovesTheDraftsThatAStoppedWriteLeft) {
    const std::filesystem::path stale = folder.Path() / ".0123456789abcdef.tmp";
    const std::filesystem::path fresh = folder.Path() / ".fedcba9876543210.tmp";
    for (const auto& draft : {stale, fresh}) Files::WriteAtomically(draft, "{");
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const int port = server->Port();
    server.reset();
    server.emplace(Options(port));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "it may be another program's write that is going on";
}

TEST_F(SafetyTest, ASecondServerRefusesTheFolderAndTheFirstGoesWithItsParent) {
    EXPECT_THAT([&] { ServerProcess second(Options()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already using the data folder")));
    EXPECT_EQ(StatusOfLoad(player), 200);
    EXPECT_TRUE(server->Stop());
}

TEST_F(SafetyTest, TestCommandsExistOnlyBehindTheFlag) {
    const TemporaryFolder elsewhere;
    ServerProcess plain({.dataFolder = elsewhere.Path(), .test = false});
    ApiPlayer(plain.Port(), "Brin").SignUp();
    EXPECT_THAT([&] { plain.Grant(TYPE_ITEM::GOODS, 1, 1); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("404")));
}

TEST_F(SafetyTest, TableFilesAreServedByNameAndNeverByPath) {
    const Value files = Do("/v0/GetTableList", {{"Version", Define::Int("table_version")}})["TableList"];
    ASSERT_EQ(files.Size(), 38u);
    for (const Value& file : files.Items())
        EXPECT_TRUE(Get(file["URL"].AsString().substr(server->Address().size())).body.starts_with("["))
            << file.ToJson();
    EXPECT_EQ(Get("/tables/Ranking_Reward").body, Assets::Read("tables/RankingReward.json"));
    EXPECT_EQ(Do("/v0/GetTableList", {{"Version", files.At(0)["Version"]}})["TableList"].Size(), 0u);

    for (const char* path : {"/tables/", "/tables/Shop.json", "/tables/../server/settings.json", "/tables//etc/passwd"})
        EXPECT_EQ(Get(path).status, 404) << path;
}

TEST_F(SafetyTest, OnlyTheDesktopStoresReceiptsAreAcceptedEachOnce) {
    const Value receipt = Receipt(202, GetTable<Zun::Shop>().GetData(202).billcode_aos, "order-1");
    for (const Value& forgery : {Value{{"Platform", 0}}, Value{{"Platform", 2}}, Value{{"Signature", "x"}},
                                 Value{{"PackageName", "x"}}, Value{{"OrderId", ""}}, Value{{"Index", 206}}})
        EXPECT_EQ(Try("BuyUserShop", Value(receipt).Merge(forgery)), NOT_CORRECT_PURCHASE) << forgery.ToJson();
    Do("BuyUserShop", receipt);
    EXPECT_EQ(Try("BuyUserShop", receipt), ALREADY_PURCHASE);
    EXPECT_EQ(PostTitles().size(), 1u);

    // The second level-up package waits for the first, and refusing it must not use the receipt up.
    EXPECT_EQ(Try("BuyUserShop", Receipt(505, GetTable<Zun::Shop>().GetData(505).billcode_aos, "order-2")),
              NOT_CONDITION);
    Do("BuyUserShop", Value(receipt).Set("OrderId", "order-2"));
}

TEST_F(SafetyTest, NicknamesAreChecked) {
    const std::vector<std::pair<std::string, RESULT_TYPE>> names{
        {"", LACK_NAME_LEN},
        {"   ", LACK_NAME_LEN},
        {"ElevenChars", LACK_NAME_LEN},
        {"[BLOCK]", SPECIAL_CHARACTERS},
        {"[SYSTEM]", SPECIAL_CHARACTERS},
        {"<#ff0000>", SPECIAL_CHARACTERS},
        {"two\nlines", SPECIAL_CHARACTERS},
        {"［SYSTEM］", SPECIAL_CHARACTERS},
        {"[system] ", SPECIAL_CHARACTERS},
        {"\u202Enimda", SPECIAL_CHARACTERS},
        {"A\u200Bda", SPECIAL_CHARACTERS},
        {"Ada\u00AD", SPECIAL_CHARACTERS},
        {"\u3164", SPECIAL_CHARACTERS},
        {"\u0301\u0301", SPECIAL_CHARACTERS},
        {"\uE000Ada", SPECIAL_CHARACTERS},
        {"Ada\u0378", SPECIAL_CHARACTERS},
        {"x" + GetTable<Zun::ProfanityFilter>().KeyList().at(0), PROFANITY},
        {"ADA", DUPLICATION_NAME},
        {"Ａｄａ", DUPLICATION_NAME},
        {"ａＤＡ", DUPLICATION_NAME},
        {"kestrel", DUPLICATION_NAME},
        {"용사 タロウ_7❤️", SUCCESS},
        {"Again", ALREADY_ACCOUNT}};
    for (const auto& [name, result] : names) {
        // Each refused name is tried by a newcomer of its own, so that a wrongly accepted one hides no other.
        const std::string userId = result == SUCCESS || result == ALREADY_ACCOUNT ? "new" : "tries " + name;
        EXPECT_EQ(Try("CreatUserAccount", {{"UserID", userId}, {"Server", 2}, {"Name", name}}), result) << name;
    }
}

TEST_F(SafetyTest, NamesThatLookLikeOthersAreRefused) {
    for (const char* name : {"Tester", "Bob", "Sam"}) ASSERT_EQ(CreateAccount(name, name), SUCCESS) << name;

    const std::vector<std::pair<std::string, RESULT_TYPE>> lookalikes{
        {"\u0422\u0435ster", SPECIAL_CHARACTERS},  // Cyrillic Te and ie among Latin letters
        {"\u0392ob", SPECIAL_CHARACTERS},          // Greek Beta
        {"\u0412\u041E\u0412", DUPLICATION_NAME},  // all Cyrillic, reads "BOB"
        {"\u0392\u03BF\u03B2", DUPLICATION_NAME},  // all Greek
        {"B0b", DUPLICATION_NAME},
        {"Sarn", DUPLICATION_NAME},
        {"Bo\u0323b", DUPLICATION_NAME},
        {"\u3014SYSTEM\u3015", SPECIAL_CHARACTERS},
        {"\u3010Block\u3011", SPECIAL_CHARACTERS},
        {"Tester\u2800", SPECIAL_CHARACTERS},
        {"\u2800", SPECIAL_CHARACTERS},
        {"\u2764\uFE0F\u2764\uFE0F", SPECIAL_CHARACTERS},
        {"\u30FB_\u30FB", SPECIAL_CHARACTERS},
    };
    for (const auto& [name, result] : lookalikes) EXPECT_EQ(CreateAccount("tries " + name, name), result) << name;
}

TEST_F(SafetyTest, TheNamesOfEveryLanguageOfTheGamePass) {
    // A player of each of the game's languages, and names that differ only in what makes another word there.
    for (const char* name :
         {"Knight77", "\uAE40\uBBFC\uC900", "\uAE40\uBBFC\uC8FC", "\u3055\u304F\u3089\u685C", "\u30AB\u30A4",
          "\u30AC\u30A4", "\u3086\u304DYuki", "\u5F35\u5049\u9F8D", "\u5F20\u4F1F\u9F99",
          "\u0E2A\u0E21\u0E0A\u0E32\u0E22", "\u0E1B\u0E48\u0E32", "\u0E1B\u0E49\u0E32", "\u00CD\u00F1igo",
          "H\u00E9l\u00E8ne", "J\u00FCrgen 2", "Ken\u592A\u90CE"})
        EXPECT_EQ(CreateAccount(std::string("fair ") + name, name), SUCCESS) << name;
}

TEST_F(SafetyTest, NamesStoredUnderAnOlderFoldingAreComparedAfresh) {
    const auto create = [&](const char* userId, const char* name) {
        ApiPlayer newcomer(server->Port(), userId);
        return ResultOf(newcomer.Call("CreatUserAccount", newcomer.Identity().Set("Name", name)));
    };
    ASSERT_EQ(create("first", "Ｂｏ"), SUCCESS);
    const int port = server->Port();
    server.reset();
    {
        // How names were kept when only their case was folded.
        Backend::Database database(folder.Path() / "world.db");
        database.Prepare("UPDATE accounts SET folded_name = ? WHERE name = ?").Bind("ｂｏ").Bind("Ｂｏ").Step();
    }
    server.emplace(Options(port));
    EXPECT_EQ(create("second", "Bo"), DUPLICATION_NAME);
}

TEST_F(SafetyTest, TheNoticesAnswerDuringMaintenanceAndABan) {
    WriteSettings(R"({"maintenance": {"start": "2026-03-04 11:00", "end": "2026-03-04 13:00"},
                      "bans": [{"account": 1, "start": "2026-03-01", "end": "2026-03-05"}]})");
    EXPECT_EQ(StatusOfLoad(player), 602);
    EXPECT_EQ(Value::FromJson(Get("/GetServerBreakingInfo?").body)["EndDate"], Value("2026-03-04 13:00:00"));

    SetLocalTime({2026, 3, 4, 13});
    player.SignIn();
    EXPECT_EQ(StatusOfLoad(player), 604);
    EXPECT_EQ(Do("GetBanUserInfo")["EndDate"], Value("2026-03-05 00:00:00"));

    SetLocalTime({2026, 3, 5});
    EXPECT_EQ(StatusOfLoad(player), 200);
    EXPECT_THAT(Get("/time/utc/timestamp").head, HasSubstr("Date: Wed, 04 Mar 2026 15:00:00 GMT"));
}

}  // namespace
