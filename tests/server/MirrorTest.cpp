// Plays at random through the real client, and checks that what the client believes is what the server has.
#include <set>

#include "RealServerTest.h"
#include "engine/core/Random.h"
#include "framework/api/Endpoints.h"
#include "player/buffs/BuffRecords.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/StageTables.h"

namespace {

using Callback = const ReplyCallback&;

/// What each load reads: the account and every list.
const std::set<std::string_view> kLoaded{"GetUserAccountData",      "GetNoticeData",         "GetUserAbilityData",
                                         "GetUserHeroData",         "GetUserItemList",       "GetUserEquipmentData",
                                         "GetUserHeroLinkData",     "GetUserSoulData",       "GetAdvancementOptionList",
                                         "GetArousalPassiveList",   "GetUserPostList",       "GetUserSummonDataList",
                                         "GetTimingPackageData",    "GetLevelUPPackageList", "GetInsideMarketingInfo",
                                         "GetUserBuffList",         "GetUserEventList",      "GetArenaInfo",
                                         "GetUserOffLineData",      "GetUserAttendanceData", "GetAttendanceFirstInfo",
                                         "GetUserDugeontCountList", "GetUserDugeontList",    "GetRankingDataList",
                                         "GetUserShopDataList",     "GetUserQuestList"};

/// The endpoints that no move sends: those before the game and of the account itself, which the other test and the
/// fixture send, and those not played yet.
const std::set<std::string_view> kNotPlayed{"GetTableList", "GetServerBreakingInfo", "GetBanUserInfo",
                                            "CreatUserAccount", "UpdateUserAccount", "DeleteUserAccount",
                                            // Not played yet.
                                            "GetSapphireSummonData", "GetBurgerQueenEventInfo", "SkipAdsUserQuest",
                                            "UpdateTutorial"};

// Keeps a table of moves, each one request sent through the client with arguments that come mostly
// from one dice. Load refills the client's data from the server, Play sends a move and waits for
// its replies, and Mirror reads what the client holds at that point. A test decides which moves to
// play and when to compare.
class MirrorTest : public RealServerTest {
protected:
    // Several moves may share an endpoint, as the three shop purchases do, but names must differ:
    // acceptance is recorded by name, so two moves with one name would be struck off together.
    struct Move {
        const char* name;
        // Read only by the check that every endpoint has a move. `send` picks its own request, so
        // the two must be kept in step by hand.
        const char* endpoint;
        std::function<void(Callback)> send;
        /// What a player does first to meet the move's condition. It is not the move, so what it changes is not taken
        /// for the move's acceptance.
        std::function<void()> prepare = {};
    };

    // Both ends are included, so Range gets one past the last: Roll(1, 5) asks for Range(1, 6).
    int Roll(int first, int last) { return dice_.Range(first, last + 1); }
    template <class Kind>
    Kind RollKind(int first, int last) {
        // The enum's values must run without gaps between the two bounds, since a rolled number is
        // cast without a check.
        return static_cast<Kind>(Roll(first, last));
    }
    template <class List>
    auto Pick(const List& list) {
        // The list must not be empty, as the last index would then be -1. The element is returned
        // by value, so a picked Move is a copy, while an entry of the user's data is copied as the
        // pointer it is.
        return list[Roll(0, static_cast<int>(list.size()) - 1)];
    }

    // Clearing first means that whatever Mirror shows afterwards came from the server and is not
    // left over from play. The account's reply is settled before the lists are asked for.
    void Load() {
        data.ClearUserData();
        network.SendGetUserAccountData();
        Settle();
        SendEveryList();
    }

    Facts Mirror() { return MirrorOf(data); }

    // Arguments are rolled inside the lambdas, so each time a move is played it gets new ones and
    // picks from the cards and equipment held at that moment. The three helpers are locals of this
    // method and the moves outlive it, so `[=, this]` copies them.
    std::vector<Move> GrowthMoves() {
        const auto card = [this] { return Pick(data.UserCard)->Idx; };
        const auto piece = [this] { return Pick(data.UserEquipment); };
        const auto skill = [this] { return RollKind<SKILL_SLOT>(0, 2); };
        return {
            {"level", "LevelHero", [this](Callback done) { network.SendLevelHero(Roll(1, 5), done); }},
            {"stat", "LevelUpAbility",
             [this](Callback done) { network.SendLevelUpAbility(RollKind<TYPE_STAT_BASE>(0, 5), Roll(1, 300), done); }},
            {"box", "UseItems", [this](Callback done) { network.SendUseItems(Roll(101, 103), 1, done); }},
            {"power", "UpdateCombatPower", [this](Callback done) { network.SendUpdateCombatPower(done); }},
            {"soul", "LevelSoul", [this](Callback done) { network.SendLevelSoul(Roll(1, 2), done); }},
            {"wear", "SetEquipmentSlot",
             [=, this](Callback done) {
                 // One pick serves both arguments. Calling piece() twice could join the type of
                 // one piece to the index of another.
                 const auto worn = piece();
                 network.SendSetEquipmentSlot(worn->TypeEquipment, worn->Index, done);
             }},
            {"enhance", "LevelEquipment",
             [=, this](Callback done) { network.SendLevelEquipment(piece()->Index, 1, done); }},
            {"evolve", "EvolutionEquipment",
             [=, this](Callback done) { network.SendEvolutionEquipment(piece()->Index, Roll(1, 2), done); }},
            {"link preset", "GetUserHeroLinkData",
             [this](Callback done) { network.SendGetUserHeroLinkData(RollKind<LINK_PRESET>(0, 4), done); }},
            {"link", "SetLinkHero",
             [=, this](Callback done) {
                 network.SendSetLinkHero(LINK_MOUNT::MOUNT, RollKind<LINK_SLOT>(0, 5), card(), done);
             }},
            {"last slot", "UpdateUserHeroLinkData",
             [this](Callback done) { network.SendUpdateUserHeroLinkData(LINK_SLOT::LINK_6, done); }},
            {"skill", "LevelHeroSkill",
             [=, this](Callback done) { network.SendLevelHeroSkill(card(), skill(), 1, done); }},
            {"link skill", "SetHeroSkill",
             [=, this](Callback done) { network.SendSetHeroSkill(card(), skill(), done); }},
            {"exchange", "UpdateUserExchange",
             [this](Callback done) { network.SendExchange(TYPE_ITEM::CARD_GRADE, 4, 41201, gains_, done); }},
            {"trial", "UpdateAdvancementDungeon",
             [this](Callback done) { network.SendUpdateAdvancementDungeon(done); }},
            {"option preset", "GetAdvancementOptionList",
             [this](Callback done) { network.SendGetAdvancementOptionList(RollKind<ADVANCEMENT_SLOT>(0, 4), done); }},
            {"lock", "UpdateAdvancementOptionLock",
             [this](Callback done) {
                 network.SendUpdateAdvancementOptionLock(RollKind<TIER_ADVANCEMENT>(1, 3), done);
             }},
            {"re-roll", "UpdateAdvancementOption",
             [this](Callback done) { network.SendUpdateAdvancementOption(done); }},
            {"passive preset", "GetArousalPassiveList",
             [this](Callback done) { network.SendGetArousalPassiveList(Roll(0, 1), done); }},
            {"open passive", "UpdateArousalPassive",
             [this](Callback done) { network.SendUpdateArousalPassive(0, 0, done); }},
            {"roll passive", "UpdateArousalPassive",
             [this](Callback done) { network.SendUpdateArousalPassive(1, 0, done); }},
        };
    }

    /// No faster than the game can kill: the server pays no more.
    void TakeTimeFor(int kills) {
        // A double, so that the division below keeps fractions: 1 kill takes 0.2 seconds, 40 take
        // 8 and 100 take 20.
        constexpr double kKillsPerSecond = 5;
        SetUtcNow(UtcNow().AddSeconds(kills / kKillsPerSecond));
        Step();
    }

    // The stage and season go into the battle data and not into the request's arguments, so that
    // data must be set before the send. The dungeon list must be loaded too, because the season is
    // read from the entry for this kind.
    void RunDungeon(TYPE_DUNGEON kind, int stage, Callback done) {
        const int season = data.GetUserDungeonInfo(kind)->SeasonIdx;
        data.DungeonBattleData.SetDungeonBattleData(kind, Roll(1, 2), stage, Roll(1, 2), false, false, season);
        const auto row = Zun::GetTable<Zun::Dungeon>().GetData({1, stage});
        // The clock has to move before the request goes out, since the time that passed is what
        // the kills are measured against.
        TakeTimeFor(row.clear_cnt);
        // A stage without a skip monster reports the pair 0 and 0; one that has such a monster
        // reports its index with a count of 2.
        network.SendUpdateDungeonStage(kind, true, {{row.skip_monster_idx, row.skip_monster_idx ? 2 : 0}}, 100, done);
    }

    // The kills are rolled once, for the clock and the request alike. The last flag is true for
    // one roll in four.
    void RunGoodsDungeon(Callback done) {
        data.DungeonBattleData.DungeonFloor = 10;
        const int kills = Roll(1, 40);
        TakeTimeFor(kills);
        network.SendUpdateGoodsDungeon(RollKind<TYPE_DUNGEON>(3, 4), kills, Roll(0, 3) == 0, done);
    }

    // The match move passes -1 or 1 and never 0, since Roll(0, 1) * 2 - 1 has only those two
    // results. The fight move passes true for four rolls in five.
    std::vector<Move> BattleMoves() {
        return {
            {"hunt", "Hunter",
             [this](Callback done) {
                 // Kept in a variable because the clock and the request must agree: a second roll
                 // could claim 100 kills after the time for one.
                 const int kills = Roll(1, 100);
                 TakeTimeFor(kills);
                 network.SendHunter(kills, done);
             }},
            {"stage", "UpdateHunterStage",
             [this](Callback done) { network.SendUpdateHunterStage(Roll(1, 6), Roll(1, 20), done); }},
            {"equipment dungeon", "UpdateDungeonStage",
             [this](Callback done) { RunDungeon(TYPE_DUNGEON::EQUIPMENT, Roll(4, 5), done); }},
            {"defense dungeon", "UpdateDungeonStage",
             [this](Callback done) { RunDungeon(TYPE_DUNGEON::DEFENSE, 0, done); }},
            {"goods dungeon", "UpdateGoodsDungeon", [this](Callback done) { RunGoodsDungeon(done); }},
            {"match", "MatchingArenaOrReTry",
             [this](Callback done) { network.SendLoadPVPEnemyData(Roll(0, 1) * 2 - 1, done); }},
            {"fight", "UpdateArena", [this](Callback done) { network.SendUpdateArena(Roll(0, 4) > 0, 20, done); }},
            {"buy fight", "ReTryArena", [this](Callback done) { network.SendBuyingArenaTryCount(done); }},
            {"score", "UpdateUserRankingData",
             [this](Callback done) { network.SendUpdateUserRankingData(TYPE_RANKING::LEVEL, 1, done); }},
        };
    }

    /// Trades on the first board until the draws of this call alone have emptied `cells` of its cells, which the board
    /// then holds however few trades came before in this run of the event. A refused trade ends it: the event is not
    /// on, or the tokens have run out.
    void EmptyCellsOfTheFirstBoard(int cells) {
        const auto& board = Zun::GetTable<Zun::Event_Burgerqueen>();
        // Starts empty on each call, and a cell's count begins at zero when it is first drawn.
        std::map<int, int> drawn;
        for (int emptied = 0; emptied < cells;) {
            // Zero stands for no cell. It is reset for each trade, so a refused trade, which
            // leaves it alone, cannot be mistaken for another draw of the last cell.
            int cell = 0;
            const auto noteCell = [&cell](const Reply& reply) {
                if (reply.Succeeded()) cell = reply.Int("RewardIndex");
            };
            network.SendRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1, {&network, noteCell});
            // The callback writes to a local of this pass of the loop, so the reply has to arrive
            // before the pass ends.
            Settle();
            if (cell == 0) return;
            // A cell counts as emptied on the draw that reaches its stock. With 2 available, the
            // first draw makes 1 and counts nothing, and the second makes 2 and raises `emptied`.
            // Testing for equality counts each cell once, even if it is drawn again later.
            if (++drawn[cell] == board.GetData({ToInt(TYPE_BURGERQUEEN::TYPE_1), cell}).available) ++emptied;
        }
    }

    /// A level-up package is read again after a purchase, as the shop does.
    void Buy(const Zun::ShopData& product, Callback done) {
        // Products that are not sold in the app need only their index. The others take the path
        // below, with a receipt made up here.
        if (product.price_division != ToInt(SHOP_PRICE_DIVISION::INAPP))
            return network.SendBuyUserShop(product.idx, done);
        // The random hex gives each purchase a receipt of its own, even when the same product is
        // bought again.
        GoogleSendData receipt{{Random::SecureHex(8), Settings::kPackageName, product.billcode_aos, product.idx}};
        receipt.signature = "desktop-store";
        network.SendBuyUserShopGoogleInApp(receipt, done);
        // Sent without a callback, so `done` tells of the purchase alone.
        network.SendGetLevelUPPackageList();
    }

    std::vector<Move> ShopMoves() {
        // A reference to the table itself, so the `[&]` lambdas below still reach the table after
        // this method has returned. A plain local value such as `firstBonus` would dangle if
        // captured that way, which is why the trade bonus copies it.
        const auto& shop = Zun::GetTable<Zun::Shop>();
        const auto summon = [this] { return RollKind<SHOP_SUMMON>(1, 7); };
        // Used twice: as the condition that the bonus request names, and as the number of cells
        // that its preparation empties.
        const int firstBonus = Zun::GetTable<Zun::Event_Burgerqueen_Reward>().DataList().at(0).condition;
        return {
            {"buy", "BuyUserShop", [&](Callback done) { Buy(shop.GetData(Pick(data.UserShop)->Index), done); }},
            {"buy with mileage", "BuyUserShop", [&](Callback done) { Buy(shop.GetData(Roll(401, 409)), done); }},
            {"buy level package", "BuyUserShop", [&](Callback done) { Buy(shop.GetData(504), done); }},
            {"level package", "RewardLevelUPPackage",
             [this](Callback done) { network.SendRewardLevelUPPackage(2, 10 * Roll(1, 5), done); }},
            {"summon", "SummonShop", [=, this](Callback done) { network.SendSummonShop(summon(), 11, false, done); }},
            {"summon by ad", "SummonShop",
             [=, this](Callback done) { network.SendSummonShop(summon(), 1, true, done); }},
            {"summon weapons", "SummonShop",
             [this](Callback done) { network.SendSummonShop(SHOP_SUMMON::WEAPON, 33, false, done); }},
            {"summon level", "SelectSummonShopReward",
             [this](Callback done) { network.SendSelectSummonShopReward(SHOP_SUMMON::WEAPON, Roll(2, 3), 1, done); }},
            {"promotion", "RewardInsideMarketing",
             [this](Callback done) { network.SendRewardInsideMarketing(Roll(1, 3), done); }},
            {"trade", "RewardBurgerQueenEvent",
             [this](Callback done) {
                 // All five trades report to the same callback. Play needs only one of them to
                 // succeed for the move to count as accepted.
                 for (int i = 0; i < 5; ++i) network.SendRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1, done);
             }},
            {"trade bonus", "BonusRewardBurgerQueenEvent",
             [=, this](Callback done) {
                 network.SendBonusRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1, firstBonus, gains_, done);
             },
             [=, this] { EmptyCellsOfTheFirstBoard(firstBonus); }},
            {"ad buff", "UpdateBuff",
             [this](Callback done) { network.SendUpdateBuff(RollKind<TYPE_BUFF>(21, 22), done); }},
            {"ad offer", "ClientReward",
             [this](Callback done) {
                 network.SendClientReward(RollKind<TYPE_CLIENT_REWARD>(100001, 100002), 2, 1, done);
             }},
        };
    }

    /// Raises the stat that the always quest counts by what the quest still lacks. The first quest of the chain asks
    /// for ten attack levels, which random stat moves may take days to reach, and the chain waits on it.
    void MeetTheAlwaysQuest() {
        const UserQuestData& quest = *data.GetQuestAlways();
        // A quest that asks for 10 with 3 done lacks 7, and exactly that many levels are asked for
        // in one request.
        const int lacking = quest.TaskCount - quest.CurrentTaskCount.Get();
        // Relies on the stat quests following ATK_UPGRADE in the same order as the stats in
        // TYPE_STAT_BASE, so that the distance between the quest types is the stat's number.
        const int stat = ToInt(quest.TaskType) - ToInt(TYPE_QUEST::ATK_UPGRADE);
        // Does nothing when the quest is already met or does not count a stat, which shows as a
        // number outside the range of stats.
        if (lacking <= 0 || stat < 0 || stat >= ToInt(TYPE_STAT_BASE::END)) return;
        network.SendLevelUpAbility(static_cast<TYPE_STAT_BASE>(stat), lacking);
        Settle();
    }

    // The list is fetched and settled first, so the index comes from the server's current posts.
    // With no post, `send` is not called and the move's callback hears nothing.
    void WithPost(const std::function<void(int id)>& send) {
        network.SendGetUserPostList();
        Settle();
        // Takes the first post or the last: with 3 posts the index is 0 or 2, and with a single
        // post both rolls give 0.
        if (!data.UserPost.empty()) send(data.UserPost[Roll(0, 1) * (data.UserPost.size() - 1)]->Index);
    }

    // The quest moves read their quest when they are sent, so the lists must be loaded and must
    // not be empty by then.
    std::vector<Move> AccountMoves() {
        return {
            {"coupon", "ExecuteCoupon", [this](Callback done) { network.SendExecuteCoupon("WELCOME", done); }},
            {"receive", "ReceiveUserPost",
             [this](Callback done) { WithPost([&](int id) { network.SendReceiveUserPost(id, gains_, done); }); }},
            {"delete", "DeleteUserPost",
             [this](Callback done) { WithPost([&](int id) { network.SendDeleteUserPost(id, done); }); }},
            {"always quest", "CompleteUserQuest",
             [this](Callback done) {
                 // Looked up after the preparation has run, so it names the quest that is current
                 // at that moment.
                 network.SendCompleteUserQuest(QUEST::ALWAYS, data.GetQuestAlways()->Index, done);
             },
             [this] { MeetTheAlwaysQuest(); }},
            {"daily quest", "CompleteUserQuest",
             [this](Callback done) {
                 network.SendCompleteUserQuest(QUEST::DAILY, Pick(data.QuestDaily)->Index, done);
             }},
            {"repeat quest", "CompleteUserQuest",
             [this](Callback done) {
                 network.SendCompleteUserQuest(QUEST::REPEAT, Pick(data.QuestRepeat)->Index, done);
             }},
            {"achievement", "CompleteUserQuest",
             [this](Callback done) {
                 network.SendCompleteUserQuest(QUEST::ACHIEVEMENT, Pick(data.QuestAchievement)->Index, done);
             }},
            {"play time", "UpdateUserQuestCount",
             [this](Callback done) { network.SendUpdateUserQuestCount(TYPE_QUEST::PLAY_TIME, 1, done); }},
            {"stamp", "RewardAttendanceFirst",
             [this](Callback done) { network.SendRewardAttendanceFirst(Roll(1, 3), done); }},
            {"block", "UpdateChatBanList",
             [this](Callback done) { network.SendUpdateChatBanList("Kestrel", RollKind<TYPE_CHAT_BAN>(0, 1), done); }},
            {"still here", "UpdateLogOutData", [this](Callback done) { network.SendUpdateLogOutData(done); }},
        };
    }

    /// Strikes an accepted move off the list. Some operations pass no reply on, but then they show in the mirror. Until
    /// a move has been accepted its condition is met first, where the move says how; after that it is played as it
    /// comes, refusals and all.
    void Play(const Move& move, Facts& neverAccepted) {
        // Comes before the snapshot below, or the changes it makes would show as a difference and
        // strike the move off.
        if (move.prepare && neverAccepted.contains(move.name)) move.prepare();
        // The snapshot is taken only while the move still waits to be accepted. Afterwards it is
        // empty and the comparison at the end is skipped.
        const auto before = neverAccepted.contains(move.name) ? std::optional(Mirror()) : std::nullopt;
        // Shared with the callback, which may live longer than this call. The flag is only ever
        // raised, so a later refusal does not undo an earlier success of the same move.
        const auto accepted = std::make_shared<bool>(false);
        move.send({&network, [accepted](const Reply& reply) { *accepted |= reply.Succeeded(); }});
        Settle();
        if (before && (*accepted || Mirror() != before)) neverAccepted.erase(move.name);
    }

    // Lets a test with a seed as its parameter replace the fixed one, as `dice_` is private. It
    // must run before the first roll, or part of the play would not follow from that seed.
    void SeedDice(std::uint64_t seed) { dice_.Seed(seed); }

private:
    Random dice_{2026};
    // Handed to the requests that take a list of rewards. No check here reads it, so the moves can
    // share one.
    SharedRewards gains_ = std::make_shared<std::vector<ItemInfo>>();
};

/// Each seed plays other moves in another order, and meets other states.
class MirrorAfterMixedPlay : public MirrorTest, public testing::WithParamInterface<std::uint64_t> {};

// First proves that the moves cover the endpoints, then plays six days of 250 random moves for
// each seed. Each day ends with a comparison of the client's data before and after a fresh load,
// and the test ends by requiring that every move was accepted at least once.
TEST_P(MirrorAfterMixedPlay, EqualsAFreshLoadAndEveryKindOfMoveIsAccepted) {
    constexpr int kDays = 6;
    constexpr int kMovesPerDay = 250;
    SeedDice(GetParam());
    GameRoot::Instance().IsInit = true;
    // The card that the exchange move trades away, in a number that lets the move be accepted
    // repeatedly.
    server.Grant(TYPE_ITEM::CARD, 41201, 600);
    server.Grant(TYPE_ITEM::SOUL, 1, 200);
    server.SetProgress({{"chapter", 5}, {"stage", 1}, {"level", 60}, {"skills", 5}});
    std::vector<Move> moves;
    // The order of the moves is part of what a seed means: adding, removing or reordering one
    // changes which move a roll picks, and so the whole course of play.
    for (const auto& group : {GrowthMoves(), BattleMoves(), ShopMoves(), AccountMoves()})
        moves.insert(moves.end(), group.begin(), group.end());
    // Begins with the endpoints in neither set above, and each move then removes its own. A new
    // endpoint fails the test until a move names it or it is listed as not played.
    std::set<std::string_view> unplayed;
    for (const Api::Endpoint& endpoint : Api::All())
        if (!kLoaded.contains(endpoint.Name()) && !kNotPlayed.contains(endpoint.Name()))
            unplayed.insert(endpoint.Name());
    for (const Move& move : moves) {
        // Catches a misspelt endpoint, which would otherwise remove nothing from the set and go
        // unnoticed here.
        EXPECT_TRUE(Api::Find(move.endpoint)) << move.endpoint << " is no endpoint";
        unplayed.erase(move.endpoint);
    }
    EXPECT_THAT(unplayed, testing::IsEmpty()) << "endpoints that no move plays";
    Facts neverAccepted;
    for (const Move& move : moves) neverAccepted.insert(move.name);

    for (int day = 0; day < kDays; ++day) {
        // The day's supplies are granted before the load, so that the client reads them with
        // everything else and both sides start the day equal.
        server.Grant(TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::RUBY), 20'000);
        for (const auto goods : {TYPE_GOODS::SAPPHIRE, TYPE_GOODS::MILEAGE})
            server.Grant(TYPE_ITEM::GOODS, ToInt(goods), 500);
        for (const int item : {TIRE_BUFF_CHANGE_ITEM_IDX, EVENT_BURGERQUEEN_ITEM_IDX_1})
            server.Grant(TYPE_ITEM::ITEM, item, 300);
        Load();
        for (int played = 0; played < kMovesPerDay; ++played) Play(Pick(moves), neverAccepted);

        // Has to be copied before the load, which clears the data that it describes.
        const Facts believed = Mirror();
        Load();
        // Each side keeps only the facts that the other lacks, so the two can be equal only when
        // both are empty, and a failure prints the differences instead of the whole state.
        EXPECT_EQ(Without(believed, Mirror()), Without(Mirror(), believed)) << "on day " << day;
        SetUtcNow(UtcNow().AddDays(1));
        Step();
    }
    // A move still listed was refused or had no visible effect in all six days, so its path
    // through the client went untested.
    EXPECT_THAT(neverAccepted, testing::IsEmpty());
}

// On 19 the attack quest, and on 1 and 3 the trade bonus, were never met by chance in the six days, before their moves
// met their conditions first.
INSTANTIATE_TEST_SUITE_P(Seeds, MirrorAfterMixedPlay, testing::Values(2026, 19, 1, 3),
                         testing::PrintToStringParamName());

// Follows one account through a change of identity: it is linked, loaded again under the new uid,
// deleted, and then found to be gone.
TEST_F(MirrorTest, AnAccountMovesToAnotherIdentityAndCanBeDeleted) {
    RESULT_TYPE result = RESULT_TYPE::FAILE;
    const ReplyCallback note{&network, [&result](const Reply& reply) { result = reply.Result(); }};
    const auto outcome = [&] {
        Settle();
        // Putting the failure back after each reading means that a request whose reply never comes
        // cannot pass on the success of the one before.
        return std::exchange(result, RESULT_TYPE::FAILE);
    };
    // Earns the gold that is compared below. With none, the comparison could not tell a loaded
    // account from the zero set by hand.
    network.SendHunter(5);
    network.SendUpdateUserAccount("linked", note);
    EXPECT_EQ(outcome(), RESULT_TYPE::SUCCESS);
    const std::uint64_t gold = data.Gold.Get();

    LoginManager::Instance().user = AuthUser{.uid = "linked"};
    // Wiped so that the old amount can come back only from the server's reply.
    data.Gold.Set(0);
    network.SendGetUserAccountData();
    // Queued behind the load, which carries no callback, so the outcome is that of the deletion.
    network.SendDeleteUserAccount(note);
    EXPECT_EQ(outcome(), RESULT_TYPE::SUCCESS);
    EXPECT_EQ(data.Gold.Get(), gold);
    // A second deletion shows that the first one really removed the account.
    network.SendDeleteUserAccount(note);
    EXPECT_EQ(outcome(), RESULT_TYPE::EMPTY_ACCOUNT);
}

}  // namespace
