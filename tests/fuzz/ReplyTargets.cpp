// The game server's replies, through the game's own client: decoding, the reply handlers and the callers' callbacks.

#include "app/services/InAppPurchaseManager.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/LoginManager.h"
#include "framework/screens/UISystem.h"
#include "fuzz/Fuzz.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"
#include "support/ApiPlayer.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/ServerProcess.h"
#include "tables/Tables.h"

namespace {

using namespace Config;
using Send = std::function<void(WebNetworkManager&, const ReplyCallback&)>;

template <class Enum>
Enum As(int number) {
    return static_cast<Enum>(number);
}

struct Operation {
    const char* name;
    /// What the game's caller sends.
    Value keys;
    Send send;
};

/// The requests whose replies the game reads, with the keys that a real player would send.
const std::vector<Operation>& Operations() {
    using W = WebNetworkManager;
    using C = const ReplyCallback&;
    static const std::vector<Operation> operations{
        {"GetUserAbilityData", {}, [](W& w, C c) { w.SendGetUseAbilityData(c); }},
        {"GetUserHeroData", {}, [](W& w, C c) { w.SendGetUserHeroData(c); }},
        {"GetUserItemList", {}, [](W& w, C c) { w.SendGetUserItemData(c); }},
        {"UseItems", {{"Index", 1}, {"Count", 1}}, [](W& w, C c) { w.SendUseItems(1, 1, c); }},
        {"LevelHero", {{"Count", 5}}, [](W& w, C c) { w.SendLevelHero(5, c); }},
        {"UpdateCombatPower", {{"CombatPower", 900}}, [](W& w, C c) { w.SendUpdateCombatPower(c); }},
        {"GetUserEquipmentData", {}, [](W& w, C c) { w.SendGetUserEquipmentData(c); }},
        {"GetUserHeroLinkData",
         {{"Preset", 0}},
         [](W& w, C c) { w.SendGetUserHeroLinkData(LINK_PRESET::LINK_PRESET_1, c); }},
        {"GetUserSoulData", {}, [](W& w, C c) { w.SendGetUserSoulData(c); }},
        {"LevelSoul", {{"Index", 1}}, [](W& w, C c) { w.SendLevelSoul(1, c); }},
        {"SetEquipmentSlot",
         {{"Type", 1}, {"Index", 110101}},
         [](W& w, C c) { w.SendSetEquipmentSlot(TYPE_EQUIPMENT::WEAPON, 110101, c); }},
        {"LevelEquipment", {{"Index", 110101}, {"Count", 1}}, [](W& w, C c) { w.SendLevelEquipment(110101, 1, c); }},
        {"EvolutionEquipment",
         {{"Index", 110101}, {"Count", 1}},
         [](W& w, C c) { w.SendEvolutionEquipment(110101, 1, c); }},
        {"SetLinkHero",
         {{"Type", 0}, {"Slot", 0}, {"Index", 21201}},
         [](W& w, C c) { w.SendSetLinkHero(LINK_MOUNT::MOUNT, LINK_SLOT::LINK_1, 21201, c); }},
        {"LevelHeroSkill",
         {{"Index", 21201}, {"SkillIndex", 1}, {"Count", 1}},
         [](W& w, C c) { w.SendLevelHeroSkill(21201, SKILL_SLOT::SKILL_1, 1, c); }},
        {"GetAdvancementOptionList",
         {{"Slot", 0}},
         [](W& w, C c) { w.SendGetAdvancementOptionList(ADVANCEMENT_SLOT::ADVANCEMENT_1, c); }},
        {"GetArousalPassiveList", {{"Slot", 0}}, [](W& w, C c) { w.SendGetArousalPassiveList(0, c); }},
        {"Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 3}}, [](W& w, C c) { w.SendHunter(3, c); }},
        {"UpdateHunterStage", {{"Chapter", 1}, {"Stage", 2}}, [](W& w, C c) { w.SendUpdateHunterStage(1, 2, c); }},
        {"GetUserDugeontList", {{"Type", 3}}, [](W& w, C c) { w.SendGetUserDugeontList(TYPE_DUNGEON::GOLD, c); }},
        {"GetUserDugeontCountList",
         {{"Type", 3}},
         [](W& w, C c) { w.SendGetUserDugeontCountList(TYPE_DUNGEON::GOLD, c); }},
        {"GetArenaInfo", {}, [](W& w, C c) { w.SendGetArenaInfo(c); }},
        {"MatchingArenaOrReTry", {{"ReTryType", -1}}, [](W& w, C c) { w.SendLoadPVPEnemyData(-1, c); }},
        {"GetRankingDataList",
         {{"Type", 1}, {"Server", 1}},
         [](W& w, C c) { w.SendGetRankingDataList(TYPE_RANKING::STAGE, c); }},
        {"GetUserPostList", {}, [](W& w, C c) { w.SendGetUserPostList(c); }},
        {"ReceiveUserPost",
         {{"Index", 1}},
         [](W& w, C c) { w.SendReceiveUserPost(1, std::make_shared<std::vector<Game::Model::ItemInfo>>(), c); }},
        {"GetUserQuestList", {{"Type", 2}}, [](W& w, C c) { w.SendGetUserQuestList(QUEST::DAILY, c); }},
        {"UpdateUserQuestCount",
         {{"Season", 0}, {"QuestType", 1}, {"Count", 1}},
         [](W& w, C c) { w.SendUpdateUserQuestCount(TYPE_QUEST::ATK_UPGRADE, 1, c); }},
        {"GetUserShopDataList",
         {{"Category", 1}},
         [](W& w, C c) { w.SendGetUserShopDataList(SHOP_CATEGORY::PACKAGE, c); }},
        {"BuyUserShop", {{"Index", 101}}, [](W& w, C c) { w.SendBuyUserShop(101, c); }},
        {"GetUserSummonDataList", {}, [](W& w, C c) { w.SendGetUserSummonDataList(c); }},
        {"GetTimingPackageData", {}, [](W& w, C c) { w.SendGetTimingPackageData(c); }},
        {"GetLevelUPPackageList", {}, [](W& w, C c) { w.SendGetLevelUPPackageList(c); }},
        {"GetInsideMarketingInfo", {}, [](W& w, C c) { w.SendGetInsideMarketingInfo(c); }},
        {"GetUserOffLineData", {}, [](W& w, C c) { w.SendGetUserOffLineData(c); }},
        {"GetUserAttendanceData", {}, [](W& w, C c) { w.SendGetUserAttendanceData(c); }},
        {"GetAttendanceFirstInfo", {}, [](W& w, C c) { w.SendGetAttendanceFirstInfo(c); }},
        {"GetUserBuffList", {}, [](W& w, C c) { w.SendGetUserBuffList(c); }},
        {"UpdateBuff", {{"Type", 1}}, [](W& w, C c) { w.SendUpdateBuff(TYPE_BUFF::ATK_PER_INCREMENT, c); }},
        {"SkipAdsUserQuest", {}, [](W& w, C c) { w.SendSkipAdsUserQuest(c); }},
        {"UpdateTutorial", {{"Index", 1}, {"Sequence", 2}}, [](W& w, C c) { w.SendUpdateTutorial(1, 2, c); }},
        {"GetUserEventList", {}, [](W& w, C c) { w.SendUserEventList(c); }},
        {"GetSapphireSummonData", {}, [](W& w, C c) { w.SendGetSapphireSummonData(c); }},
        {"GetBurgerQueenEventInfo", {}, [](W& w, C c) { w.SendGetBurgerQueenEventInfo(c); }},
    };
    return operations;
}

/// The game's client of player 7, with fresh player data, talking to a scripted server.
struct World {
    World() {
        Zun::LocalizeExtention::SetLanguage(Language::en);
        GameRoot::Instance();
        Settings::Current().serverUrl = server.Url();
        LoginManager::Instance().user = AuthUser{.uid = "me"};
        LoginManager::Instance().UserIDX = 7;
        data.InitUserData();
        data.LoadApplicationData();
        // The packages' prices come from the store.
        GameRoot::Instance().InAppManager().InitializePurchasing();
        Settle();
    }

    void Settle() {
        server.RunUntil([this] { return network.IsIdle(); });
        for (int frame = 0; frame < 3; ++frame) Scene::Current().Step(Harness::kFrameSeconds);
    }

    Harness harness;
    LoopbackServer server;
    UserDataSystem& data = GameRoot::Instance().UserData();
    WebNetworkManager& network = WebNetworkManager::Instance();
};

std::unique_ptr<World>& TheWorld() {
    static std::unique_ptr<World> world;
    return world;
}

/// What a malformed reply must leave as it was.
std::vector<std::uint64_t> Holdings(const UserDataSystem& data) {
    return {data.Gold.Get(), data.Exp.Get(), static_cast<std::uint64_t>(data.Ruby.Get()),
            static_cast<std::uint64_t>(data.Sapphire.Get()), static_cast<std::uint64_t>(data.Level.Get())};
}

/// Replies of a real server to a player who has something of everything, by operation.
std::vector<std::string> RealReplies() {
    const TemporaryFolder folder;
    ServerProcess server({.dataFolder = folder.Path()});
    ApiPlayer player(server.Port(), "fuzz");
    player.SignUp();
    // As the monkey's account: goods, items, hero cards and equipment.
    constexpr std::tuple<int, int, std::uint64_t> kGrants[] = {{5, 1, 300000}, {5, 2, 900000000}, {5, 3, 9000000},
                                                               {5, 4, 20000},  {1, 1, 50},        {2, 41201, 60},
                                                               {2, 21201, 60}, {3, 114, 60}};
    for (const auto& [type, index, count] : kGrants) server.Grant(static_cast<TYPE_ITEM>(type), index, count);
    std::vector<std::string> seeds;
    for (std::size_t position = 0; position < Operations().size(); ++position) {
        const Operation& operation = Operations()[position];
        const Value keys =
            Value{{"UserIDX", player.id}}.Merge(operation.keys.IsNull() ? Value::EmptyMap() : operation.keys);
        const auto response = player.Post(operation.name, keys.ToMessagePack());
        seeds.push_back(response.status == 200 ? response.body : Value{{"ResultType", 2}}.ToMessagePack());
    }
    return seeds;
}

std::vector<std::string>& Replies() {
    static std::vector<std::string> replies;
    return replies;
}

std::string PathOf(const Operation& operation) {
    return fmt::format("/v0/user/{}", operation.name);
}

std::vector<std::string> ReplySeeds() {
    std::vector<std::string> seeds;
    for (std::size_t position = 0; position < Replies().size(); ++position)
        seeds.push_back(char(position) + Replies()[position]);
    return seeds;
}

/// The first byte picks the operation, and the rest is its reply.
void FuzzReply(std::string_view bytes) {
    if (bytes.empty()) return;
    World& world = *TheWorld();
    const std::size_t position = static_cast<unsigned char>(bytes.front()) % Operations().size();
    const Operation& operation = Operations()[position];
    const std::string path = PathOf(operation);
    world.server.Script(path, {{std::string(bytes.substr(1))}, {Replies()[position]}});

    const std::vector<std::uint64_t> before = Holdings(world.data);
    int replies = 0, giveUps = 0;
    Lifetime caller;
    const FuzzLog log;
    operation.send(world.network, {caller, [&](const Reply&) { ++replies; }, [&] { ++giveUps; }});
    world.Settle();
    Zun::UISystem& screens = GameRoot::Instance().UISystem();
    screens.ClosePopupAll();
    world.Settle();

    if (replies + giveUps == 0) FuzzFail("{}: the caller heard nothing", operation.name);
    if (screens.IsLocked()) FuzzFail("{}: the screens stay locked", operation.name);
    // The game may report a bad entry that it skips and go on; a reply that it cannot handle must end as none.
    const std::string unhandled = "Cannot handle the reply from " + world.server.Url() + path;
    for (const std::string& error : log.errors) {
        if (!error.starts_with(unhandled)) continue;
        if (giveUps == 0) FuzzFail("{}: a malformed reply was not given up: {}", operation.name, error);
        if (Holdings(world.data) != before)
            FuzzFail("{}: a malformed reply changed the player's holdings", operation.name);
    }
}

void SetUp() {
    Replies() = RealReplies();
    Zun::Tables::Create();
    TheWorld() = std::make_unique<World>();
    // Some replies lead to further requests, which get what a real server said.
    for (std::size_t position = 0; position < Operations().size(); ++position)
        TheWorld()->server.Script(PathOf(Operations()[position]), {{Replies()[position]}});
}

void TearDown() {
    TheWorld().reset();
    Zun::Tables::Release();
}

}  // namespace

FUZZ_TARGET(reply, {.run = FuzzReply,
                    .seeds = ReplySeeds,
                    .words = {"\xabResultType", "\xabResultDatas", "\xa4Type", "\xa5Index",
                              "\xa5"
                              "Count",
                              "\xc0", "\x91\x83", "\xcf\xff\xff\xff\xff\xff\xff\xff\xff", "\xd3\x80"},
                    .setUp = SetUp,
                    .tearDown = TearDown});
