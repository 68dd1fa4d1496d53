/*
 * Checks the client endpoint by endpoint: what a send call puts into the request body, what a
 * reply changes in the player data, and which end the caller's callback meets. Replies are
 * scripted before the sends, Settle lets them arrive, and the shared player data is read last.
 * Malformed entries, nulls and refusals among the replies show what is skipped and what is kept.
 * The last test needs no server, since it works on reward lists alone.
 */
#include "server/ClientTest.h"
#include "server/endpoints/DungeonRewards.h"
#include "tables/rows/ShopTables.h"

using namespace Config;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class EndpointsTest : public ClientTest {
protected:
    // The text holds only the operation's own keys; Success adds the result code.
    void AnswerJson(const std::string& operation, std::string_view keys) {
        Answer(operation, {Success(Value::FromJson(keys))});
    }
};

TEST_F(EndpointsTest, ArgumentsAreTranslatedForTheWire) {
    ExpectError("Network Error = 404");
    // Index and category come from a real row, so the expected body follows the shop table, which
    // must not be empty.
    const Zun::ShopData product = Zun::GetTable<Zun::Shop>().DataList().back();
    AppleSendData receipt{{"order", "app", "product", product.idx, "EUR", "0.99"}, "paid"};
    data.DungeonBattleData.SetDungeonBattleData(TYPE_DUNGEON::DEFENSE, 3, 4, 5, true, false, 6);
    GameRoot::Instance().IsInit = true;

    // A count of 0 is not sent at all, and as this is the one call with Listen, heard stays empty
    // too.
    network.SendHunter(0, Listen());
    network.SendLevelUpAbility(TYPE_STAT_BASE::ATK, 10);
    network.SendLevelHeroSkill(9, SKILL_SLOT::SKILL_1, 1);
    // The index goes out one higher: 0 here is 1 in the body.
    network.SendUpdateArousalPassive(1, 0);
    network.SendUpdateArena(false, 30);
    network.SendUpdateDungeonStage(TYPE_DUNGEON::DEFENSE, true, {{11, 2}}, UINT64_MAX);
    network.SendBuyUserShopAppleInApp(receipt);
    Settle();

    auto sent = Sent();
    // A request repeated in a row counts once; equal lines that are apart would both stay.
    sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
    EXPECT_THAT(
        sent,
        ElementsAre(
            R"(LevelUpAbility {"UserIDX":7,"Type":1,"Count":10})",
            R"(LevelHeroSkill {"UserIDX":7,"Index":9,"SkillIndex":1,"Count":1})",
            R"(UpdateArousalPassive {"UserIDX":7,"Type":1,"Index":1})",
            R"(UpdateArena {"UserIDX":7,"Win":2,"PlayTime":30})",
            R"(UpdateDungeonStage {"UserIDX":7,"Type":2,"Floor":3,"Stage":4,"Count":5,"Clear":true,)"
            R"("BonusList":[{"Index":11,"Count":2}],"RemainingHP":18446744073709551615,"Season":6})",
            fmt::format(
                R"(BuyUserShop {{"UserIDX":7,"Index":{},"Category":{},"Platform":2,"OrderId":"order",)"
                R"("PackageName":"app","ProductId":"product","PurchaseTime":0,"PurchaseState":0,"PurchaseToken":"",)"
                R"("Price":"0.99","PriceCode":"EUR","Signature":"paid","Acknowledged":false}})",
                product.idx, product.category)));
    EXPECT_THAT(heard, SizeIs(0));
    EXPECT_THAT(Errors().Lines(), Contains(HasSubstr("type=dungeon_d floor=3 area=4 clear=Y ticket=5 sweep=Y")));
}

TEST_F(EndpointsTest, EachOperationEndsARefusalInItsOwnWay) {
    // Pairs an operation with what Listen notes when it is refused, and with whether the text of
    // the result code shows as a toast.
    struct Case {
        const char* operation;
        std::function<void()> send;
        const char* ending;
        bool toasts;
    };
    const Case cases[] = {
        {"UseItems", [&] { network.SendUseItems(1, 1, Listen()); }, "refused", true},
        {"SelectSummonShopReward", [&] { network.SendSelectSummonShopReward({}, 1, 1, Listen()); }, "refused", true},
        {"RewardAttendanceFirst", [&] { network.SendRewardAttendanceFirst(1, Listen()); }, "refused", true},
        {"SummonShop", [&] { network.SendSummonShop({}, 1, false, Listen()); }, "refused", true},
        {"GetUserOffLineData", [&] { network.SendGetUserOffLineData(Listen()); }, "refused", false},
        {"UpdateAdvancementDungeon", [&] { network.SendUpdateAdvancementDungeon(Listen()); }, "nothing", true},
        {"UpdateBuff", [&] { network.SendUpdateBuff({}, Listen()); }, "nothing", true},
        {"UpdateTutorial", [&] { network.SendUpdateTutorial(1, 1, Listen()); }, "nothing", false},
        {"/ExecuteCoupon", [&] { network.SendExecuteCoupon("x", Listen()); }, "gave up", true},
        {"UpdateChatBanList", [&] { network.SendUpdateChatBanList("x", {}, Listen()); }, "gave up", true},
    };
    // Each case gets a code of its own, 21 to 30, so a toast still showing from the case before
    // cannot match the text expected now.
    int result = 20;
    for (const auto& [operation, send, ending, toasts] : cases) {
        Answer(operation, {Refusal(++result)});
        send();
        Settle();
        EXPECT_THAT(TakeHeard(), ElementsAre(ending)) << operation;
        EXPECT_EQ(Toast() == ResultText(result), toasts) << operation;
    }
}

TEST_F(EndpointsTest, ALevelUpWritesItsTotalsBeforeTheLevelAndIsReported) {
    data.SetUserSelectChapter(2);
    data.SetUserSelectStage(3);
    // The string between the two totals is no map; it must be passed over, and the gold after it
    // still stored.
    Answer(
        "LevelHero",
        {Success({{"Level", 12},
                  {"ResultDatas", Value::List({Total(TYPE_ITEM::GOODS, TYPE_GOODS::EXP, 40), "skipped", Gold(9)})}})});
    // Runs at the moment the level changes, when the gold of the same reply must already be in
    // place. A check after Settle could not tell the order.
    data.Level.Changed().Subscribe(&network, [&] { EXPECT_EQ(data.Gold.Get(), 9u); });
    network.SendLevelHero(5);
    Settle();

    EXPECT_EQ(std::pair(data.Level.Get(), data.Exp.Get()), std::pair(12, uint64_t{40}));
    // The level before is reported as one below the replied 12; chapter and stage are the ones
    // selected above.
    const std::string event = "m_character_levelup chapter=2 stage=3 b_level=11 a_level=12 a_advance=0";
    EXPECT_THAT(Errors().Lines(), testing::IsSupersetOf({"Analytics: " + event, "Attribution: " + event}));
}

TEST_F(EndpointsTest, FollowUpRequestsCarryTheCallersCallback) {
    // The refusal makes the client read the abilities again, and the callback is handed on to that
    // second request. It hears one end, from the list, and none from the refusal.
    Answer("LevelUpAbility", {Refusal(20)});
    AnswerJson("GetUserAbilityData", R"({"Ability": [{"Type": 1, "Level": 8}]})");
    network.SendLevelUpAbility(TYPE_STAT_BASE::ATK, 1, Listen());
    Settle();
    EXPECT_EQ(data.StatAtkLevel.Get(), 8);
    EXPECT_THAT(TakeHeard(), ElementsAre("nothing"));

    // No reply is scripted for the list that is read after the reward, so the callback ends in
    // giving up although the reward itself succeeded.
    ExpectError("GetLevelUPPackageList");
    AnswerJson("RewardLevelUPPackage", R"({"ResultDatas": null})");
    network.SendRewardLevelUPPackage(1, 10, Listen());
    Settle();
    EXPECT_THAT(heard, ElementsAre("gave up"));
}

TEST_F(EndpointsTest, PositionsOutOfRangeAreLoggedAndSkipped) {
    // Preset 5, slot -1, slot 9 and equipment type 4 each lie outside their range, one per reply,
    // which makes the four logged errors below.
    AnswerJson("GetUserHeroLinkData", R"({"Preset": 5, "LinkList": [{"Slot": 0, "Index": 2, "Skill": 1}]})");
    AnswerJson("GetAdvancementOptionList", R"({"Slot": -1, "OptionList": null})");
    AnswerJson("GetArousalPassiveList", R"({"Slot": 9, "PassiveList": null})");
    AnswerJson("GetUserEquipmentData",
               R"({"EquipmentList": [], "SlotList": [{"Type": 4, "Index": 1}, {"Type": 2, "Index": 5}]})");
    network.SendGetUserHeroLinkData({}, Listen());
    network.SendGetAdvancementOptionList({}, Listen());
    network.SendGetArousalPassiveList(0, Listen());
    network.SendGetUserEquipmentData(Listen());
    Settle();

    EXPECT_THAT(Errors().Take(), SizeIs(4));
    EXPECT_THAT(heard, ElementsAre("nothing", "nothing", "ok", "nothing"));
    EXPECT_EQ(data.SetLinkPreset, LINK_PRESET::LINK_PRESET_1);
    EXPECT_EQ(data.AdvancementSlot, ADVANCEMENT_SLOT::ADVANCEMENT_1);
    // The bad entry of type 4 does not stop the list: the entry of type 2 after it is still
    // mounted.
    EXPECT_EQ(data.GetUserMountEquipmentIdx(TYPE_EQUIPMENT::ARMOR), 5);
}

TEST_F(EndpointsTest, MailShowsGainsAndKeepsItsDatesLocal) {
    // Puts local time nine hours ahead of UTC. The date without a zone keeps its hour 10, and the
    // one ending in Z becomes 10 + 9 = 19.
    const WallClock seoul([] { return DateTime(); }, TimeSpan::FromHours(9));
    AnswerJson("GetUserPostList", R"({"PostList": [{"Index": 4, "Title": null, "IsReceive": false, "Resources": null,
        "CreateDate": "2026-03-04 10:00:00", "DeleteDate": "2026-03-04T10:00:00Z"}]})");
    // Ten souls are held, so a total of 13 shows as a gain of 3. Gold stays at 0 and is still
    // listed, with a gain of 0.
    data.SetUserSoul(1, 10, 1);
    Answer("ReceiveUserPost", {Success({{"ResultDatas", Value::List({Total(TYPE_ITEM::SOUL, 1, 13), Gold(0)})}})});
    const auto shown = std::make_shared<std::vector<ItemInfo>>();
    network.SendGetUserPostList();
    network.SendReceiveUserPost(4, shown);
    Settle();

    EXPECT_EQ(data.GetUserPost(4)->CreateDate.Hour(), 10);
    EXPECT_EQ(data.GetUserPost(4)->DeleteDate.Hour(), 19);
    EXPECT_THAT(*shown, ElementsAre(ItemInfo{TYPE_ITEM::SOUL, 1, 3}, ItemInfo{TYPE_ITEM::GOODS, 2, 0}));
}

TEST_F(EndpointsTest, TheAlwaysQuestIsTheFirstUnclaimedAndThenNone) {
    // Quest 1 is claimed in both chains. With quest 2 open the answer is 2; with both claimed
    // GetQuestAlways still returns a quest, whose index is 0, rather than null.
    const auto chain = [](bool lastClaimed) {
        const auto quest = [](int index, bool claimed) {
            return Value{
                {"Index", index}, {"TaskType", 1}, {"TaskCount", 5}, {"CurrentTaskCount", 0}, {"Complete", claimed}};
        };
        const Value block{{"Type", QUEST::ALWAYS}, {"QuestList", Value::List({quest(1, true), quest(2, lastClaimed)})}};
        return Success({{"Quest", Value::List({block})}});
    };
    for (const auto& [lastClaimed, expected] : {std::pair{false, 2}, {true, 0}}) {
        Answer("GetUserQuestList", {chain(lastClaimed)});
        network.SendGetUserQuestList(QUEST::ALWAYS);
        Settle();
        EXPECT_EQ(data.GetQuestAlways()->Index, expected);
    }
}

TEST_F(EndpointsTest, ANewOpponentReplacesTheLastButForTheArousalPreset) {
    Value target = Value::FromJson(R"({"TargetNickname": "Foe", "TargetCombat": 5, "TargetTier": 1,
        "TargetHeroList": [], "TargetHeroLinkList": [], "TargetAbility": [{"Type": 1, "Level": 30}],
        "TargetEquipmenList": [{"Index": 8, "Level": 2, "Type": 2}], "TargetAdvancementOptionList": [],
        "TargetArousalPassiveList": [{"Slot": 4, "Index": 1, "HeroIndex": 0, "Skill": 0, "Tier": 0}], "TargetSoulList": []})");
    const auto match = [&] {
        Answer("MatchingArenaOrReTry", {Success({{"TargetInfo", target}, {"ConsumeList", nullptr}})});
        network.SendLoadPVPEnemyData(1);
        Settle();
        const UserArenaData& enemy = data.EnemyArenaData;
        return std::tuple(enemy.StatAtkLevel, enemy.GetUserMountEquipmentIdx(TYPE_EQUIPMENT::ARMOR),
                          enemy.ArousalPassivePresetIdx.Get());
    };
    EXPECT_EQ(match(), std::tuple(30, 8, 4));
    // The two nulls differ in effect: the armor goes from 8 to 0, while the preset keeps the 4 of
    // the first opponent.
    target.Set("TargetEquipmenList", nullptr).Set("TargetArousalPassiveList", nullptr);
    EXPECT_EQ(match(), std::tuple(30, 0, 4));
}

TEST_F(EndpointsTest, ARankingReplacesItsRowsAndCreditsNothing) {
    data.Name.Set("Ada");
    data.SetRanking(TYPE_RANKING::PVP, 1, "9", "Gone", 0, 0, 0);
    // A numeric score is stored as text, a missing name is filled with the player's own, and a
    // previous rank of 0 counts as no ranking. The 500 in ResultDatas is listed as a reward but
    // not added to the gold.
    AnswerJson("GetRankingDataList", R"({"Type": 5, "RankingList": [{"Rank": 1, "Score": 120, "Name": "Top"}],
        "MyRankingInfo": {"Rank": 2, "Score": "80"}, "PrevMyRankingInfo": {"Rank": 0},
        "ResultDatas": [{"Type": 5, "Index": 2, "Count": 500}]})");
    network.SendGetRankingDataList(TYPE_RANKING::PVP);
    Settle();

    ASSERT_THAT(data.RankList, SizeIs(1));
    EXPECT_EQ(data.RankList[0]->Score, "120");
    EXPECT_EQ(data.GetMyRanking(TYPE_RANKING::PVP)->Name, "Ada");
    EXPECT_FALSE(data.FindPrevMyRanking(TYPE_RANKING::PVP));
    EXPECT_THAT(data.RankingRewardList, ElementsAre(SizeIs(0), SizeIs(0), SizeIs(1)));
    EXPECT_EQ(data.Gold.Get(), 0u);
}

TEST_F(EndpointsTest, EventsWithAStateOfTheirOwnAreStoredAfterIt) {
    const auto event = [](TYPE_EVENT kind, Value other) {
        return Value{{"Index", kind},      {"EventIndex", kind}, {"StartDate", nullptr},
                     {"EndDate", nullptr}, {"EndSeconds", 600},  {"Other", other}};
    };
    Answer("GetUserEventList",
           {Success({{"EventList",
                      Value::List({event(TYPE_EVENT::SAPPHIRE_SUMMON_EVENT, Value::EmptyMap()),
                                   event(TYPE_EVENT::BURGERQUEEN, nullptr), event(TYPE_EVENT::BLESSING, nullptr),
                                   event(TYPE_EVENT::SUMMON_DISCOUNT, {{"value", 0.5}})})}})});
    AnswerJson("GetSapphireSummonData", R"({"Season": 2, "Count": 0, "URSummonCount": 0, "EndTimeSeconds": 900,
        "ProbabilityList": [{"Grade": 6, "Prob": 0.25}]})");
    Answer("GetBurgerQueenEventInfo", {Refusal(1)});
    // One event is stored when the callback runs; the list reaches three of the four only once the
    // further requests have ended.
    network.SendUserEventList({&network, [&] { EXPECT_THAT(data.EventList, SizeIs(1)); }});
    Settle();

    EXPECT_THAT(data.EventList, SizeIs(3));
    EXPECT_EQ(data.UserSapphireSummon.ProbabilityList.at(TYPE_GRADE::UR), 0.25f);
}

TEST(DungeonRewards, BonusesMoveOutOfTheGains) {
    const auto item = [](int index, uint64_t count) { return ItemInfo{TYPE_ITEM::ITEM, index, count}; };
    const ItemInfo exp{TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::EXP), 5};
    // Item 1, named by the second argument, is left out. The two gains of item 2 join into 60 + 40
    // = 100, and item 6 with a count of 0 is dropped.
    auto lists = DungeonRewards::FromGains(
        {item(1, 3), item(2, 60), item(3, 10), item(4, 10), item(2, 40), item(6, 0), exp}, item(1, 0));
    // Item 2 splits into 100 - 30 = 70 and a bonus of 30. For item 3 the bonus of 11 exceeds the
    // 10 held, so nothing moves. Item 4 moves whole and leaves the rewards. Item 5 is listed as a
    // bonus though it is not among the gains, and the goods stay where they are.
    lists.MoveToBonus({item(2, 30), item(3, 11), item(4, 10), item(5, 7), exp});

    EXPECT_THAT(lists.rewards, ElementsAre(item(2, 70), item(3, 10), exp));
    EXPECT_THAT(lists.bonuses, ElementsAre(item(2, 30), item(4, 10), item(5, 7)));
}
