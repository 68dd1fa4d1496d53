// A reply whose list holds a malformed entry after a sound one is given up whole: nothing of it reaches the player.

#include <set>

#include "framework/LoginManager.h"
#include "framework/api/Endpoints.h"
#include "player/buffs/BuffRecords.h"
#include "player/events/EventRecords.h"
#include "player/records/UserTimingPackageData.h"
#include "server/ClientTest.h"
#include "server/PlayerMirror.h"

using namespace Config;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Compares the player's state before and after a bad reply. Reset puts known entries in place, and
// Held turns the state into a set of facts, so a value that was added, changed or dropped shows up
// as a difference between two sets. State that Held does not note, and the mirror does not hold,
// goes unchecked.
class MalformedEntryTest : public ClientTest {
protected:
    /// A fresh player, with lists that some replies replace, so that emptying them shows.
    void Reset() {
        // Clearing comes first, since the entries set below would otherwise be wiped along with
        // what the row before left.
        data.ClearUserData();
        // Clearing leaves the arena's counts, which every account load asks for again.
        data.ArenaWinCount = data.ArenaMyTier = data.ArenaRestRetryCount = 0;
        // These entries differ from what the replies carry. Post 9 is kept here while the post
        // reply brings post 1, so a list that is emptied before the malformed entry is met loses a
        // fact even if nothing new gets in.
        data.SetUserPost(9, "Kept", {}, {}, false, {});
        data.SetRanking(TYPE_RANKING::PVP, 1, "9", "Kept", 0, 0, 0);
        data.SetUserDungeon(TYPE_DUNGEON::GOLD, 1, 3);
        // Offer 1 here against offer 2 in the reply: replacing the list would lose one fact and
        // add another.
        data.SetTimingPackage(1, 600);
        // The same index as in the equipment replies, but at level 1 where they say 2 or 3, so an
        // update in place shows as well as a replaced list.
        data.SetUserEquipment(110101, 1, 1, /*isGet=*/true);
        // The opponent is a single object that a reply fills field by field, so it needs values of
        // its own to show a partial overwrite: the name would turn from Kept into Foe.
        data.EnemyArenaData.Name = "Kept";
        data.EnemyArenaData.StatAtkLevel = 4;
    }

    /// The player's mirror, with what only some of these replies write.
    Facts Held() {
        // The mirror is the base, and the notes below add to it. A new row in the test whose reply
        // writes somewhere else needs its own note here, or the row passes without proving
        // anything.
        Facts facts = MirrorOf(data);
        // Each fact is the JSON text of a list that opens with a label. The label keeps kinds
        // apart: without it, event 4 with event index 1 and a piece 4 at level 1 would both read
        // as 4, 1 and count as the same fact.
        const auto note = [&facts](std::initializer_list<Value> fact) { facts.insert(Value::List(fact).ToJson()); };
        const LoginManager& login = LoginManager::Instance();
        // The token and the user index live in the LoginManager singleton, which Reset does not
        // touch. That does no harm, because the facts are compared with those taken just before
        // the same reply, not with fixed values.
        note({"login", login.UserToken, login.UserIDX, data.Name.Get(), data.TutorialIndex.Get()});
        for (const auto& buff : data.PurchaseBuffList) note({"bought buff", buff->Type, buff->Count.Get()});
        // All three quest lists are noted because one reply can fill several. The GetUserQuestList
        // row has a sound list of type 2 and then a malformed quest in the list of type 3, so the
        // first list must stay unwritten too.
        for (const auto* quests : {&data.QuestDaily, &data.QuestRepeat, &data.QuestAchievement})
            for (const auto& quest : *quests)
                note({"quest", quest->QuestType, quest->Index, quest->TaskCount, quest->CurrentTaskCount.Get(),
                      quest->Complete});
        // The season is kept apart from the quests, so it could be written even where the quests
        // are not; the quest replies carry season 3.
        note({"quest season", data.QuestSeason.Get()});
        for (const auto& event : data.EventList) note({"event", event->Idx, event->EventIdx});
        for (const auto& post : data.UserPost) note({"post", post->Index, post->Title});
        for (const auto& row : data.RankList) note({"rank", row->Type, row->Rank, row->Name});
        for (const auto& row : data.MyRankInfo) note({"own rank", row->Type, row->Rank});
        for (const auto& floor : data.UserDungeon)
            note({"dungeon", floor->Type, floor->Floor, floor->Stage, floor->EnterCount});
        // Held apart from the floors above: the dungeon reply gives its season once, ahead of the
        // list whose second floor is malformed.
        for (const auto& info : data.UserDungeonInfo) note({"season", info->Type, info->SeasonIdx});
        for (const auto& offer : data.UserTimingPackage) note({"offer", offer->PackageIndex});
        for (const auto& piece : data.UserEquipment) note({"piece", piece->Index, piece->Level});
        for (const auto& [board, state] : data.UserBurgerQueen)
            note({"board", board, state->BonusCount, Value::ListOf(state->BonusList)});
        const UserArenaData& enemy = data.EnemyArenaData;
        // For the opponent's lists the sizes are enough. The reply has one sound hero and one
        // sound piece of equipment ahead of the bad soul, so storing either would raise a size
        // from 0 to 1.
        note({"enemy", enemy.Name, enemy.CombatPower, enemy.ArenaTier, enemy.StatAtkLevel, enemy.UserCard.size(),
              enemy.UserSoul.size(), enemy.UserEquipment.size()});
        return facts;
    }
};

// The rows keep their replies as text, which lets them splice fragments together; this parses the
// finished text.
Value Json(std::string_view json) {
    return Value::FromJson(json);
}

/// Gold, then a total whose count is no number.
const char* const kBadTotals = R"([{"Type": 5, "Index": 2, "Count": 9}, {"Type": 5, "Index": 1, "Count": "x"}])";

// The keys come without outer braces, as this adds them: passing Type 3 and Count 2 gives one
// object with Type, Count and ResultDatas. The keys are the sound part, which a handler might
// write before it gets to the bad total. The doubled braces are how fmt prints a single one.
std::string WithBadTotals(std::string_view keys) {
    return fmt::format(R"({{{}, "ResultDatas": {}}})", keys, kBadTotals);
}

// A sound hero; in its row only the totals that follow are malformed.
constexpr std::string_view kHero =
    R"({"Index": 21201, "Level": 3, "EXP": 0, "CardCount": 2, "SkillLevel1": 2, "SkillLevel2": 1, "SkillLevel3": 1,
        "Skill": 1})";

// A sound option. Three rows put a second one after it with a different field broken in each:
// Value, Lock or Tier, so that every one of these has to be checked before the first option is
// stored.
constexpr std::string_view kOption =
    R"({"Slot": 1, "Index": 1, "Buff_Index": 1, "Tier": 1, "Value": 5, "Lock": false})";

// A sound passive, followed either by one whose Tier is no number or by bad totals.
constexpr std::string_view kPassive = R"({"Slot": 0, "Index": 1, "HeroIndex": 21201, "Skill": 1, "Tier": 1})";

// The argument goes in as raw JSON, not as a quoted string: 600 becomes a number, while an x that
// brings its own quotes becomes a string. Nothing else differs between the two events of the row,
// so EndSeconds alone makes the second one malformed.
std::string Event(std::string_view endSeconds) {
    return fmt::format(R"({{"Index": 4, "EventIndex": 1, "StartDate": "2026-01-01 00:00:00",
        "EndDate": "2027-01-01 00:00:00", "EndSeconds": {}, "Other": {{"value": 1.5}}}})",
                       endSeconds);
}

// Takes the whole Resources array, so the fault can lie one level deeper than the post: the second
// post is sound itself, but the count of its attached resource is not a number.
std::string Post(std::string_view resources) {
    return fmt::format(R"({{"Index": 1, "Title": "New", "CreateDate": "2026-03-04 10:00:00",
        "DeleteDate": "2026-03-05 10:00:00", "IsReceive": false, "Resources": {}}})",
                       resources);
}

// Everything but the soul list is fixed and sound, and the caller supplies the souls as a JSON
// array. An opponent copied over part by part would therefore already have a new name, hero and
// equipment when the second soul fails.
std::string Opponent(std::string_view souls) {
    return fmt::format(R"({{"TargetInfo": {{"TargetNickname": "Foe", "TargetCombat": 5, "TargetTier": 2,
        "TargetHeroList": [{{"Index": 21201, "Level": 3, "SkillLevel1": 1, "SkillLevel2": 1, "SkillLevel3": 1,
            "Skill": 1}}],
        "TargetHeroLinkList": [{{"Slot": 0, "Index": 21201, "Skill": 1}}], "TargetAbility": [{{"Type": 1, "Level": 30}}],
        "TargetEquipmenList": [{{"Index": 8, "Level": 2, "Type": 2}}], "TargetAdvancementOptionList": [{}],
        "TargetArousalPassiveList": [{}], "TargetSoulList": {}}}, "ConsumeList": []}})",
                       kOption, kPassive, souls);
}

// Returns three keys without braces, so that several boards can be joined in one object. The board
// number is used in each key: board 3 with an empty array gives Count3, RewardList3 and
// BonusRewardList3.
std::string Board(int board, std::string_view rewards) {
    return fmt::format(R"("Count{0}": 5, "RewardList{0}": {1}, "BonusRewardList{0}": [1])", board, rewards);
}

/// The endpoints without a row: their replies hold no list of entries besides the totals, or their lists are not tried
/// here. Every other endpoint must have a row.
const std::set<std::string_view> kWithoutARow{
    "GetNoticeData", "GetServerBreakingInfo", "CreatUserAccount", "UpdateUserAccount", "DeleteUserAccount",
    "GetBanUserInfo", "ExecuteCoupon", "UseItems", "LevelHero", "UpdateCombatPower", "LevelSoul", "SetEquipmentSlot",
    "EvolutionEquipment", "SetHeroSkill", "Hunter", "UpdateHunterStage", "GetUserDugeontCountList",
    "UpdateUserRankingData", "ReceiveUserPost", "DeleteUserPost", "SelectSummonShopReward", "RewardLevelUPPackage",
    "RewardInsideMarketing", "UpdateLogOutData", "GetUserOffLineData", "UpdateBuff", "SkipAdsUserQuest",
    "UpdateUserExchange", "UpdateTutorial", "RewardBurgerQueenEvent", "BonusRewardBurgerQueenEvent",
    // Lists not tried here.
    "GetTableList", "GetUserAbilityData", "GetUserHeroData", "GetUserItemList", "UpdateUserQuestCount", "SummonShop",
    "GetLevelUPPackageList", "GetInsideMarketingInfo", "GetAttendanceFirstInfo", "RewardAttendanceFirst",
    "GetSapphireSummonData"};

// Keeps the table complete in both directions: a row must name a real endpoint, and an endpoint
// must have a row or be listed in kWithoutARow. It is a template because the row type is local to
// the test; all it needs of a row is its operation.
template <class Cases>
void ExpectARowOfEachList(const Cases& cases) {
    // Starts with the endpoints that need a row and is crossed off row by row, so what is left at
    // the end is exactly what was forgotten. A newly added endpoint fails here until someone
    // decides where it belongs.
    std::set<std::string_view> rowless;
    for (const Api::Endpoint& endpoint : Api::All())
        if (!kWithoutARow.contains(endpoint.Name())) rowless.insert(endpoint.Name());
    for (const auto& row : cases) {
        EXPECT_TRUE(Api::Find(row.operation)) << row.operation << " is no endpoint";
        // Erasing a name that is not in the set does nothing, so a second row for an endpoint, or
        // a row for an exempt one, passes.
        rowless.erase(row.operation);
    }
    EXPECT_THAT(rowless, IsEmpty()) << "endpoints with neither a row nor a place in kWithoutARow";
}

// Runs all rows in one test. The checks are EXPECT and not ASSERT, so a failing row does not stop
// the ones after it, and the trace names the row at fault.
TEST_F(MalformedEntryTest, ALaterMalformedEntryLeavesTheWholeReplyUnapplied) {
    // The operation is used three times: to check the table, to script the answer and to find the
    // endpoint's name in the logged error. It must therefore be the endpoint's own name, which can
    // differ from the send method's, as with MatchingArenaOrReTry and SendLoadPVPEnemyData.
    struct Case {
        const char* operation;
        std::function<void(const ReplyCallback&)> send;
        std::string reply;
    };
    // Turns a lambda that takes the network and a callback into one that takes just the callback,
    // as Case::send expects. The inner lambda copies send, because the one passed in is a
    // temporary that is gone once the row is built.
    const auto W = [this](auto send) {
        return [this, send](const ReplyCallback& callback) { send(network, callback); };
    };
    using N = WebNetworkManager&;
    using C = const ReplyCallback&;
    const std::string goodReward = R"({"Index": 1, "Count": 1})";
    // Each reply has a sound part first and then a single x where a number or a flag belongs. The
    // place varies: a later list entry, the totals after sound keys, or a plain field, as in
    // UpdateArena with WinCount 3 and then MyTier x. UpdateDungeonStage has sound ResultDatas and
    // puts the fault in BonusResultDatas, so the first list must wait for the second.
    const Case cases[] = {
        {"GetUserBuffList", W([](N n, C c) { n.SendGetUserBuffList(c); }),
         R"({"BuffList": [{"Kind": 0, "Type": 1, "Count": 2, "EndTimeSeconds": 600},
                          {"Kind": 1, "Type": 2, "Count": 1, "EndTimeSeconds": 600, "Value": "x"}]})"},
        {"GetUserQuestList", W([](N n, C c) { n.SendGetUserQuestList(QUEST::DAILY, c); }),
         R"({"Quest": [{"Type": 2, "QuestList": [{"Season": 3, "Index": 1, "TaskType": 1, "TaskCount": 5,
                                                  "CurrentTaskCount": 2, "Complete": false}]},
                       {"Type": 3, "QuestList": [{"Index": 1, "TaskType": 1, "TaskCount": 5, "CurrentTaskCount": 2,
                                                  "Complete": false, "LeveL": 1},
                                                 {"Index": 2, "TaskType": 1, "TaskCount": "x", "CurrentTaskCount": 2,
                                                  "Complete": false, "LeveL": 1}]}]})"},
        {"CompleteUserQuest", W([](N n, C c) { n.SendCompleteUserQuest(QUEST::DAILY, 1, c); }),
         WithBadTotals(R"("Quest": [{"Type": 2, "QuestList": [{"Season": 3, "Index": 1, "TaskType": 1,
                           "TaskCount": 5, "CurrentTaskCount": 5, "Complete": true}]}])")},
        {"GetUserShopDataList", W([](N n, C c) { n.SendGetUserShopDataList(SHOP_CATEGORY::PACKAGE, c); }),
         R"({"Category": 1, "ShopList": [{"Index": 101, "Count": 1}, {"Index": 102, "Count": "x"}]})"},
        {"BuyUserShop", W([](N n, C c) { n.SendBuyUserShop(101, c); }),
         WithBadTotals(R"("Category": 1, "ShopList": [{"Index": 101, "Count": 2}])")},
        {"GetUserEventList", W([](N n, C c) { n.SendUserEventList(c); }),
         fmt::format(R"({{"EventList": [{}, {}]}})", Event("600"), Event(R"("x")"))},
        {"GetUserPostList", W([](N n, C c) { n.SendGetUserPostList(c); }),
         fmt::format(R"({{"PostList": [{}, {}]}})", Post(R"([{"Type": 5, "Index": 2, "Count": 9}])"),
                     Post(R"([{"Type": 5, "Index": 2, "Count": "x"}])"))},
        {"GetRankingDataList", W([](N n, C c) { n.SendGetRankingDataList(TYPE_RANKING::PVP, c); }),
         R"({"Type": 5, "RankingList": [{"Rank": 1, "Score": 120, "Name": "Top"},
                                        {"Rank": "x", "Score": 100, "Name": "Next"}],
             "MyRankingInfo": {"Rank": 0}, "PrevMyRankingInfo": {"Rank": 0}})"},
        {"GetUserAccountData", W([](N n, C c) { n.SendGetUserAccountData(c); }),
         R"({"Token": 55, "UserIDX": 8, "Server": 1, "Tutorial": {"Index": 2, "Sequence": 1}, "Name": "New",
             "Gold": 9, "Ruby": 9, "Sapphire": 9, "Mileage": 9, "Chater": 2, "Stage": 3, "AttendanceCount": 1,
             "HighestChater": 2, "HighestStage": 3, "CombatPower": 99,
             "ChatBanList": [{"UserIDX": 3, "Name": "Rude"}, {"UserIDX": "x", "Name": "Ruder"}]})"},
        {"GetUserDugeontList", W([](N n, C c) { n.SendGetUserDugeontList(TYPE_DUNGEON::GOLD, c); }),
         R"({"Count": 4, "Type": 3, "DungeonSeason": 2, "RemainingSeconds": 60,
             "DungeonInfo": [{"Floor": 2, "Stage": 1}, {"Floor": "x", "Stage": 1}]})"},
        {"UpdateGoodsDungeon", W([](N n, C c) { n.SendUpdateGoodsDungeon(TYPE_DUNGEON::GOLD, 1, false, c); }),
         WithBadTotals(R"("Type": 3, "Count": 2)")},
        {"UpdateDungeonStage", W([](N n, C c) { n.SendUpdateDungeonStage(TYPE_DUNGEON::EQUIPMENT, true, {}, 0, c); }),
         fmt::format(R"({{"Count": 4, "ResultDatas": [{{"Type": 5, "Index": 2, "Count": 9}}],
             "BonusResultDatas": {}}})",
                     kBadTotals)},
        {"GetAdvancementOptionList",
         W([](N n, C c) { n.SendGetAdvancementOptionList(ADVANCEMENT_SLOT::ADVANCEMENT_2, c); }),
         fmt::format(R"({{"Slot": 1, "OptionList": [{}, {}]}})", kOption,
                     R"({"Slot": 1, "Index": 2, "Buff_Index": 1, "Tier": 1, "Value": "x", "Lock": false})")},
        {"UpdateAdvancementOption", W([](N n, C c) { n.SendUpdateAdvancementOption(c); }),
         WithBadTotals(fmt::format(R"("OptionList": [{}])", kOption))},
        {"UpdateAdvancementOptionLock",
         W([](N n, C c) { n.SendUpdateAdvancementOptionLock(TIER_ADVANCEMENT::IRON, c); }),
         fmt::format(R"({{"OptionList": [{}, {}]}})", kOption,
                     R"({"Slot": 1, "Index": 2, "Buff_Index": 1, "Tier": 1, "Value": 5, "Lock": "x"})")},
        {"UpdateAdvancementDungeon", W([](N n, C c) { n.SendUpdateAdvancementDungeon(c); }),
         fmt::format(R"({{"OptionList": [{}, {}]}})", kOption,
                     R"({"Slot": 1, "Index": 2, "Buff_Index": 1, "Tier": "x", "Value": 5, "Lock": false})")},
        {"GetArousalPassiveList", W([](N n, C c) { n.SendGetArousalPassiveList(1, c); }),
         fmt::format(R"({{"Slot": 1, "PassiveList": [{}, {}]}})", kPassive,
                     R"({"Slot": 0, "Index": 2, "HeroIndex": 21201, "Skill": 1, "Tier": "x"})")},
        {"UpdateArousalPassive", W([](N n, C c) { n.SendUpdateArousalPassive(1, 0, c); }),
         WithBadTotals(fmt::format(R"("PassiveList": [{}])", kPassive))},
        {"GetTimingPackageData", W([](N n, C c) { n.SendGetTimingPackageData(c); }),
         R"({"PackageList": [{"PackageIndex": 2, "EndTimeSeconds": 600},
                             {"PackageIndex": "x", "EndTimeSeconds": 600}]})"},
        {"GetUserEquipmentData", W([](N n, C c) { n.SendGetUserEquipmentData(c); }),
         R"({"EquipmentList": [{"Index": 110101, "Count": 3, "Level": 2}],
             "SlotList": [{"Type": 1, "Index": 110101}, {"Type": "x", "Index": 110102}]})"},
        {"LevelEquipment", W([](N n, C c) { n.SendLevelEquipment(110101, 1, c); }),
         WithBadTotals(R"("Index": 110101, "Level": 3)")},
        {"GetUserSoulData", W([](N n, C c) { n.SendGetUserSoulData(c); }),
         R"({"SoulList": [{"Index": 1, "Count": 2, "Level": 1}, {"Index": 2, "Count": "x", "Level": 1}]})"},
        {"GetUserHeroLinkData", W([](N n, C c) { n.SendGetUserHeroLinkData(LINK_PRESET::LINK_PRESET_2, c); }),
         R"({"Preset": 1, "LinkList": [{"Slot": 0, "Index": 21201, "Skill": 1},
                                       {"Slot": 1, "Index": "x", "Skill": 1}]})"},
        {"UpdateUserHeroLinkData", W([](N n, C c) { n.SendUpdateUserHeroLinkData(LINK_SLOT::LINK_6, c); }),
         WithBadTotals(R"("LinkList": [{"Slot": 0, "Index": 21201, "Skill": 1}])")},
        {"SetLinkHero", W([](N n, C c) { n.SendSetLinkHero(LINK_MOUNT::MOUNT, LINK_SLOT::LINK_1, 21201, c); }),
         R"({"LinkList": [{"Slot": 0, "Index": 21201, "Skill": 1}, {"Slot": 1, "Index": "x", "Skill": 1}]})"},
        {"UpdateChatBanList", W([](N n, C c) { n.SendUpdateChatBanList("Rude", TYPE_CHAT_BAN::BAN, c); }),
         R"({"ChatBanList": [{"UserIDX": 3, "Name": "Rude"}, {"UserIDX": "x", "Name": "Ruder"}]})"},
        {"GetArenaInfo", W([](N n, C c) { n.SendGetArenaInfo(c); }),
         fmt::format(R"({{"WinCount": 3, "BattleCount": 2, "RetryCount": 1, "MyTier": 4, "PrevTier": 1,
             "RemainSeconds": 60, "SeasonRewardList": {}}})",
                     kBadTotals)},
        {"UpdateArena", W([](N n, C c) { n.SendUpdateArena(true, 30, c); }), R"({"WinCount": 3, "MyTier": "x"})"},
        {"MatchingArenaOrReTry", W([](N n, C c) { n.SendLoadPVPEnemyData(-1, c); }),
         Opponent(R"([{"Index": 1, "Count": 1, "Level": 1}, {"Index": 2, "Count": "x", "Level": 1}])")},
        {"ReTryArena", W([](N n, C c) { n.SendBuyingArenaTryCount(c); }),
         fmt::format(R"({{"WinCount": 3, "BattleCount": 2, "RetryCount": 1, "ConsumeList": {}}})", kBadTotals)},
        {"GetUserSummonDataList", W([](N n, C c) { n.SendGetUserSummonDataList(c); }),
         R"({"SummonList": [{"Type": 1, "Level": 2, "Exp": 3, "AdsCount": 1, "AdsCoolTimeSeconds": 0, "RewardList": []},
                            {"Type": 2, "Level": "x", "Exp": 3, "AdsCount": 1, "AdsCoolTimeSeconds": 0,
                             "RewardList": []}]})"},
        {"GetBurgerQueenEventInfo", W([](N n, C c) { n.SendGetBurgerQueenEventInfo(c); }),
         fmt::format(R"({{{}, {}, {}}})", Board(1, "[" + goodReward + "]"),
                     Board(2, "[" + goodReward + R"(, {"Index": "x", "Count": 1}])"), Board(3, "[]"))},
        {"LevelUpAbility", W([](N n, C c) { n.SendLevelUpAbility(TYPE_STAT_BASE::ATK, 1, c); }),
         WithBadTotals(R"("Ability": {"Type": 1, "Level": 30})")},
        {"LevelHeroSkill", W([](N n, C c) { n.SendLevelHeroSkill(21201, SKILL_SLOT::SKILL_1, 1, c); }),
         WithBadTotals(fmt::format(R"("Hero": {})", kHero))},
        {"ClientReward", W([](N n, C c) { n.SendClientReward(TYPE_CLIENT_REWARD::GOLD, 1, 1, c); }),
         WithBadTotals(R"("Type": 1, "Count": 3)")},
        {"GetUserAttendanceData", W([](N n, C c) { n.SendGetUserAttendanceData(c); }),
         R"({"ResultDatas": [{"Type": 5, "Index": 2, "Count": 7}], "AttendanceCount": "x"})"},
    };
    ExpectARowOfEachList(cases);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.operation);
        Reset();
        // Taken after Reset and before the request, so the reply is the only thing that can cause
        // a difference.
        const Facts before = Held();
        // The reply is wrapped as a success, so the request is not refused for its result and the
        // malformed entry is what has to stop it.
        Answer(row.operation, {Success(Json(row.reply))});
        row.send(Listen());
        Settle();
        // Exactly one call, and it is the failure: a caller told of success first, told twice or
        // never told fails here.
        EXPECT_THAT(TakeHeard(), ElementsAre("gave up"));
        // Exactly one error that names the operation. Taking it in each row also keeps it out of
        // the next row's check.
        EXPECT_THAT(Errors().Take(), ElementsAre(HasSubstr(row.operation)));
        const Facts after = Held();
        // Facts that are new. If the first sound post had been stored, post 1 titled New would be
        // listed here.
        EXPECT_THAT(Without(after, before), IsEmpty()) << "written";
        // Facts that are gone, such as post 9 after its list was emptied. A changed value fails
        // both checks: a piece going from level 1 to 3 adds one fact and loses another.
        EXPECT_THAT(Without(before, after), IsEmpty()) << "lost";
    }
}

}  // namespace
