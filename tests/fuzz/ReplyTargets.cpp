// The game server's replies, through the game's own client: decoding, the reply handlers and the callers' callbacks.

#include <set>

#include "app/services/InAppPurchaseManager.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/LoginManager.h"
#include "framework/api/Endpoints.h"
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

// One request that the target can make. `values` pairs by position with the endpoint's request
// keys and serves only to get a real reply, while `send` makes the request through the game's
// client.
struct Operation {
    const char* name;
    /// What a real player would send for the first keys of its request.
    std::vector<Value> values;
    Send send;
};

/// The requests whose replies the game reads.
const std::vector<Operation>& Operations() {
    using W = WebNetworkManager;
    using C = const ReplyCallback&;
    // The position in this list ties everything together: Replies() uses the same order, and the
    // first byte of an input picks by it. Inserting an entry in the middle therefore changes what
    // an input kept from an earlier failure means.
    static const std::vector<Operation> operations{
        {"GetUserAbilityData", {}, [](W& w, C c) { w.SendGetUseAbilityData(c); }},
        {"GetUserHeroData", {}, [](W& w, C c) { w.SendGetUserHeroData(c); }},
        {"GetUserItemList", {}, [](W& w, C c) { w.SendGetUserItemData(c); }},
        {"UseItems", {1, 1}, [](W& w, C c) { w.SendUseItems(1, 1, c); }},
        {"LevelHero", {5}, [](W& w, C c) { w.SendLevelHero(5, c); }},
        {"UpdateCombatPower", {900}, [](W& w, C c) { w.SendUpdateCombatPower(c); }},
        {"GetUserEquipmentData", {}, [](W& w, C c) { w.SendGetUserEquipmentData(c); }},
        {"GetUserHeroLinkData", {0}, [](W& w, C c) { w.SendGetUserHeroLinkData(LINK_PRESET::LINK_PRESET_1, c); }},
        {"GetUserSoulData", {}, [](W& w, C c) { w.SendGetUserSoulData(c); }},
        {"LevelSoul", {1}, [](W& w, C c) { w.SendLevelSoul(1, c); }},
        {"SetEquipmentSlot", {1, 110101}, [](W& w, C c) { w.SendSetEquipmentSlot(TYPE_EQUIPMENT::WEAPON, 110101, c); }},
        {"LevelEquipment", {110101, 1}, [](W& w, C c) { w.SendLevelEquipment(110101, 1, c); }},
        {"EvolutionEquipment", {110101, 1}, [](W& w, C c) { w.SendEvolutionEquipment(110101, 1, c); }},
        {"SetLinkHero",
         {0, 0, 21201},
         [](W& w, C c) { w.SendSetLinkHero(LINK_MOUNT::MOUNT, LINK_SLOT::LINK_1, 21201, c); }},
        {"LevelHeroSkill", {21201, 1, 1}, [](W& w, C c) { w.SendLevelHeroSkill(21201, SKILL_SLOT::SKILL_1, 1, c); }},
        {"GetAdvancementOptionList",
         {0},
         [](W& w, C c) { w.SendGetAdvancementOptionList(ADVANCEMENT_SLOT::ADVANCEMENT_1, c); }},
        {"GetArousalPassiveList", {0}, [](W& w, C c) { w.SendGetArousalPassiveList(0, c); }},
        {"Hunter", {1, 1, 3}, [](W& w, C c) { w.SendHunter(3, c); }},
        {"UpdateHunterStage", {1, 2}, [](W& w, C c) { w.SendUpdateHunterStage(1, 2, c); }},
        {"GetUserDugeontList", {3}, [](W& w, C c) { w.SendGetUserDugeontList(TYPE_DUNGEON::GOLD, c); }},
        {"GetUserDugeontCountList", {3}, [](W& w, C c) { w.SendGetUserDugeontCountList(TYPE_DUNGEON::GOLD, c); }},
        {"GetArenaInfo", {}, [](W& w, C c) { w.SendGetArenaInfo(c); }},
        {"MatchingArenaOrReTry", {-1}, [](W& w, C c) { w.SendLoadPVPEnemyData(-1, c); }},
        {"GetRankingDataList", {1, 1}, [](W& w, C c) { w.SendGetRankingDataList(TYPE_RANKING::STAGE, c); }},
        {"GetUserPostList", {}, [](W& w, C c) { w.SendGetUserPostList(c); }},
        {"ReceiveUserPost",
         {1},
         [](W& w, C c) { w.SendReceiveUserPost(1, std::make_shared<std::vector<Game::Model::ItemInfo>>(), c); }},
        {"GetUserQuestList", {2}, [](W& w, C c) { w.SendGetUserQuestList(QUEST::DAILY, c); }},
        {"UpdateUserQuestCount",
         {0, 1, 1},
         [](W& w, C c) { w.SendUpdateUserQuestCount(TYPE_QUEST::ATK_UPGRADE, 1, c); }},
        {"GetUserShopDataList", {1}, [](W& w, C c) { w.SendGetUserShopDataList(SHOP_CATEGORY::PACKAGE, c); }},
        {"BuyUserShop", {101}, [](W& w, C c) { w.SendBuyUserShop(101, c); }},
        {"GetUserSummonDataList", {}, [](W& w, C c) { w.SendGetUserSummonDataList(c); }},
        {"GetTimingPackageData", {}, [](W& w, C c) { w.SendGetTimingPackageData(c); }},
        {"GetLevelUPPackageList", {}, [](W& w, C c) { w.SendGetLevelUPPackageList(c); }},
        {"GetInsideMarketingInfo", {}, [](W& w, C c) { w.SendGetInsideMarketingInfo(c); }},
        {"GetUserOffLineData", {}, [](W& w, C c) { w.SendGetUserOffLineData(c); }},
        {"GetUserAttendanceData", {}, [](W& w, C c) { w.SendGetUserAttendanceData(c); }},
        {"GetAttendanceFirstInfo", {}, [](W& w, C c) { w.SendGetAttendanceFirstInfo(c); }},
        {"GetUserBuffList", {}, [](W& w, C c) { w.SendGetUserBuffList(c); }},
        {"UpdateBuff", {1}, [](W& w, C c) { w.SendUpdateBuff(TYPE_BUFF::ATK_PER_INCREMENT, c); }},
        {"SkipAdsUserQuest", {}, [](W& w, C c) { w.SendSkipAdsUserQuest(c); }},
        {"UpdateTutorial", {1, 2}, [](W& w, C c) { w.SendUpdateTutorial(1, 2, c); }},
        {"GetUserEventList", {}, [](W& w, C c) { w.SendUserEventList(c); }},
        {"GetSapphireSummonData", {}, [](W& w, C c) { w.SendGetSapphireSummonData(c); }},
        {"GetBurgerQueenEventInfo", {}, [](W& w, C c) { w.SendGetBurgerQueenEventInfo(c); }},
    };
    return operations;
}

/// The game's client of player 7, with fresh player data, talking to a scripted server.
struct World {
    // The address of the loopback server and the player's number are set before the player data is
    // loaded, so requests made from then on go to the scripted server as player 7.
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

    // Serves replies until the client has no request under way, then steps three frames so that
    // the scene can act on what arrived. Requests that those frames start are not waited for here.
    void Settle() {
        server.RunUntil([this] { return network.IsIdle(); });
        for (int frame = 0; frame < 3; ++frame) Scene::Current().Step(Harness::kFrameSeconds);
    }

    // Members are built in this order and destroyed in reverse. The harness comes first, so it is
    // there before the references below ask for the game's singletons, and it outlives the server.
    Harness harness;
    LoopbackServer server;
    UserDataSystem& data = GameRoot::Instance().UserData();
    WebNetworkManager& network = WebNetworkManager::Instance();
};

// One world serves all inputs, because building it for each would be slow. It sits behind a
// pointer so that SetUp and TearDown decide when it lives, rather than static initialisation and
// program exit.
std::unique_ptr<World>& TheWorld() {
    static std::unique_ptr<World> world;
    return world;
}

/// What a malformed reply must leave as it was.
std::vector<std::uint64_t> Holdings(const UserDataSystem& data) {
    // The casts only bring the numbers to one type for the vector. The result is compared for
    // equality and never read as amounts.
    return {data.Gold.Get(), data.Exp.Get(), static_cast<std::uint64_t>(data.Ruby.Get()),
            static_cast<std::uint64_t>(data.Sapphire.Get()), static_cast<std::uint64_t>(data.Level.Get())};
}

// Builds the request body for the real server. For UseItems, the values {1, 1} go under the first
// two keys of the endpoint's request, and any keys after those are left out. The endpoint is used
// without a null check and the keys are indexed directly, which relies on CheckOperations having
// passed first.
Value BodyOf(const Operation& operation, int userIdx) {
    const Api::Endpoint& endpoint = *Api::Find(operation.name);
    Value body{{"UserIDX", userIdx}};
    for (std::size_t at = 0; at < operation.values.size(); ++at) body.Set(endpoint.request[at], operation.values[at]);
    return body;
}

/// The endpoints that this target leaves to others: those answered before there is a player, those of the account
/// itself, and those whose replies it does not try yet. Every other endpoint must be an operation.
const std::set<std::string_view> kNotFuzzed{
    "GetTableList", "GetNoticeData", "GetServerBreakingInfo", "GetUserAccountData", "CreatUserAccount",
    "UpdateUserAccount", "DeleteUserAccount", "GetBanUserInfo",
    // Not tried yet.
    "ExecuteCoupon", "UpdateChatBanList", "LevelUpAbility", "UpdateUserHeroLinkData", "SetHeroSkill",
    "UpdateAdvancementOptionLock", "UpdateAdvancementOption", "UpdateAdvancementDungeon", "UpdateArousalPassive",
    "UpdateDungeonStage", "UpdateGoodsDungeon", "ReTryArena", "UpdateArena", "UpdateUserRankingData", "DeleteUserPost",
    "CompleteUserQuest", "SummonShop", "SelectSummonShopReward", "RewardLevelUPPackage", "RewardInsideMarketing",
    "UpdateLogOutData", "RewardAttendanceFirst", "ClientReward", "UpdateUserExchange", "RewardBurgerQueenEvent",
    "BonusRewardBurgerQueenEvent"};

/// Fails on an operation that is no endpoint, one with more values than keys, and an endpoint that is neither an
/// operation nor left to others.
void CheckOperations() {
    // Starts with every endpoint that is not excluded. Each operation strikes out its own name, so
    // what remains at the end has no operation.
    std::set<std::string_view> unlisted;
    for (const Api::Endpoint& endpoint : Api::All())
        if (!kNotFuzzed.contains(endpoint.Name())) unlisted.insert(endpoint.Name());
    for (const Operation& operation : Operations()) {
        const Api::Endpoint* endpoint = Api::Find(operation.name);
        // The null test must come first, as the second half reads the endpoint.
        if (!endpoint || operation.values.size() > endpoint->request.size())
            FuzzFail("{} is no endpoint, or it has fewer keys", operation.name);
        unlisted.erase(operation.name);
    }
    // The set is ordered, so the first name alphabetically is reported, one per run.
    if (!unlisted.empty()) FuzzFail("No operation sends {}", *unlisted.begin());
}

/// Replies of a real server to a player who has something of everything, by operation.
std::vector<std::string> RealReplies() {
    // Declared before the server, so the folder is removed only after the server that writes to it
    // is gone.
    const TemporaryFolder folder;
    ServerProcess server({.dataFolder = folder.Path()});
    ApiPlayer player(server.Port(), "fuzz");
    player.SignUp();
    // As the monkey's account: goods, items, hero cards and equipment.
    constexpr std::tuple<int, int, std::uint64_t> kGrants[] = {{5, 1, 300000}, {5, 2, 900000000}, {5, 3, 9000000},
                                                               {5, 4, 20000},  {1, 1, 50},        {2, 41201, 60},
                                                               {2, 21201, 60}, {3, 114, 60}};
    // Each grant is a type, an index and a count: {2, 21201, 60} gives 60 of index 21201 of type
    // 2. They come before the requests, so that the replies have something to list.
    for (const auto& [type, index, count] : kGrants) server.Grant(static_cast<TYPE_ITEM>(type), index, count);
    std::vector<std::string> seeds;
    // The requests go out in list order to one account, so a later reply reflects what earlier
    // ones changed.
    for (std::size_t position = 0; position < Operations().size(); ++position) {
        const Operation& operation = Operations()[position];
        const auto response = player.Post(operation.name, BodyOf(operation, player.id).ToMessagePack());
        // A refused request still adds an entry, a bare map with a result, because skipping it
        // would shift every later reply to the wrong operation.
        seeds.push_back(response.status == 200 ? response.body : Value{{"ResultType", 2}}.ToMessagePack());
    }
    return seeds;
}

// Filled once by SetUp, with one reply per operation at the same position. FuzzReply indexes it
// without a check, so it must not run before that.
std::vector<std::string>& Replies() {
    static std::vector<std::string> replies;
    return replies;
}

// The scripted server and the error text that FuzzReply looks for both use this path, so it has to
// match the one that the client requests.
std::string PathOf(const Operation& operation) {
    return fmt::format("/v0/user/{}", operation.name);
}

// Puts the operation's position in front of its reply, the form that FuzzReply takes apart: the
// seed for UseItems is the byte 3 followed by the reply. Before SetUp has run there are no
// replies, and so no seeds.
std::vector<std::string> ReplySeeds() {
    std::vector<std::string> seeds;
    for (std::size_t position = 0; position < Replies().size(); ++position)
        seeds.push_back(char(position) + Replies()[position]);
    return seeds;
}

/// The first byte picks the operation, and the rest is its reply.
void FuzzReply(std::string_view bytes) {
    // Without a first byte there is no operation to pick. A single byte is enough, and stands for
    // an empty reply.
    if (bytes.empty()) return;
    World& world = *TheWorld();
    // The remainder makes any first byte valid: with 44 operations, 47 picks position 3, as 3
    // itself does. The cast keeps bytes above 127 from turning negative where char is signed.
    const std::size_t position = static_cast<unsigned char>(bytes.front()) % Operations().size();
    const Operation& operation = Operations()[position];
    const std::string path = PathOf(operation);
    // The mutant is scripted first and the real reply after it, so that a further request to the
    // same path can get a proper answer.
    world.server.Script(path, {{std::string(bytes.substr(1))}, {Replies()[position]}});

    // Taken anew for each input, because the world carries over from one to the next and a
    // well-formed mutant may rightly have changed the holdings.
    const std::vector<std::uint64_t> before = Holdings(world.data);
    int replies = 0, giveUps = 0;
    // The callbacks write to the two counters above by reference. `caller` is declared after them,
    // so it ends before they do.
    Lifetime caller;
    // Starts collecting just before the request, so errors from earlier inputs do not count
    // against this one.
    const FuzzLog log;
    operation.send(world.network, {caller, [&](const Reply&) { ++replies; }, [&] { ++giveUps; }});
    world.Settle();
    Zun::UISystem& screens = GameRoot::Instance().UISystem();
    // A reply may open popups, which would otherwise pile up from input to input. Closing them can
    // set off work of its own, so the world settles once more before the checks.
    screens.ClosePopupAll();
    world.Settle();

    // Either callback will do, and more than one call is accepted. Only silence fails, since a
    // caller left waiting would never go on.
    if (replies + giveUps == 0) FuzzFail("{}: the caller heard nothing", operation.name);
    if (screens.IsLocked()) FuzzFail("{}: the screens stay locked", operation.name);
    // The game may report a bad entry that it skips and go on; a reply that it cannot handle must end as none.
    const std::string unhandled = "Cannot handle the reply from " + world.server.Url() + path;
    // Matching the start of the text leaves room for the reason after the path. Errors about other
    // paths, or about single entries that were skipped, are passed over.
    for (const std::string& error : log.errors) {
        if (!error.starts_with(unhandled)) continue;
        // The holdings are compared only once such an error was logged, because a reply that the
        // game can handle is free to change them.
        if (giveUps == 0) FuzzFail("{}: a malformed reply was not given up: {}", operation.name, error);
        if (Holdings(world.data) != before)
            FuzzFail("{}: a malformed reply changed the player's holdings", operation.name);
    }
}

// The order matters. CheckOperations goes first because BodyOf relies on it, and RealReplies must
// have filled the replies before the last loop scripts them. The tables are created before the
// world, whose player data is loaded in its constructor.
void SetUp() {
    CheckOperations();
    Replies() = RealReplies();
    Zun::Tables::Create();
    TheWorld() = std::make_unique<World>();
    // Some replies lead to further requests, which get what a real server said.
    for (std::size_t position = 0; position < Operations().size(); ++position)
        TheWorld()->server.Script(PathOf(Operations()[position]), {{Replies()[position]}});
}

// Undoes SetUp in reverse: the world goes while the tables it was built on still exist.
void TearDown() {
    TheWorld().reset();
    Zun::Tables::Release();
}

}  // namespace

// In MessagePack a short text starts with a byte that holds its length, so \xa5Index is a whole
// key of five letters. \xa5 and Count are separate literals because C is a hexadecimal digit and
// would be read as part of the escape.
FUZZ_TARGET(reply, {.run = FuzzReply,
                    .seeds = ReplySeeds,
                    .words = {"\xabResultType", "\xabResultDatas", "\xa4Type", "\xa5Index",
                              "\xa5"
                              "Count",
                              "\xc0", "\x91\x83", "\xcf\xff\xff\xff\xff\xff\xff\xff\xff", "\xd3\x80"},
                    .setUp = SetUp,
                    .tearDown = TearDown});
