/*
 * Feeds replies and the player's own moves into the user data store and checks what it then holds.
 * A test first adds the table rows and tuning values that its rule reads, then calls the setters,
 * and last reads the fields, the Errors() log or the badges. Many rules depend on what an earlier
 * call left behind, such as a hero set before its card is rewarded or a preset filled before
 * SetLink applies it, so the order of the calls is part of what is tested.
 */
#include "battle/formulas/MasterData.h"
#include "engine/core/Value.h"
#include "player/PlayerTest.h"
#include "player/badges/RedDotSystem.h"
#include "player/events/EventRecords.h"
#include "player/rules/ContentHelper.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"

using namespace Config;
using testing::Contains;
using testing::ElementsAre;

namespace {

using UserDataSystemTest = PlayerTest;

constexpr int kGold = ToInt(TYPE_GOODS::GOLD);

TEST_F(UserDataSystemTest, AServerTotalKeepsPendingStatGoldSpentAndNothingWrapsBelowZero) {
    // Gold already spent on stats is taken off the total: 5000 - 300 leaves 4700, while 100 - 300
    // stops at 0, where unsigned numbers would wrap. The reply also clears the pending amount, so
    // the loop sets it anew.
    for (const auto& [total, expected] : {std::pair{5000u, 4700u}, {100u, 0u}}) {
        Data().UpGradeTotalAbilityGold = 300;
        Data().RewardItem(TYPE_ITEM::GOODS, kGold, total);
        EXPECT_EQ(Data().Gold.Get(), expected);
        EXPECT_EQ(Data().UpGradeTotalAbilityGold, 0u);
    }
    for (const auto goods : {TYPE_GOODS::GOLD, TYPE_GOODS::RUBY}) {
        // Both goods stand at 0 here, so 11 is spent out of 10.
        Data().EarnGoods(goods, 10);
        Data().ConsumGoods(goods, 11);
        EXPECT_EQ(Data().GetItemCount(TYPE_ITEM::GOODS, ToInt(goods)), 0u);
    }
    Data().ConsumUserItem(5, 1);
    EXPECT_EQ(Data().GetItemCount(TYPE_ITEM::ITEM, 5), 0u);
}

TEST_F(UserDataSystemTest, AGainIsWhatATotalAddsToWhatIsHeld) {
    for (const auto kind :
         {TYPE_ITEM::ITEM, TYPE_ITEM::CARD, TYPE_ITEM::EQUIPMENT, TYPE_ITEM::GOODS, TYPE_ITEM::SOUL}) {
        Data().RewardItem(kind, 2, 600);
        // With 600 held, a total of 900 means a gain of 300, and a total of 500 means none.
        EXPECT_EQ(Data().GetOnlyAddCount(kind, 2, 900), 300u) << ToInt(kind);
        EXPECT_EQ(Data().GetOnlyAddCount(kind, 2, 500), 0u) << ToInt(kind);
    }
    // For a buff the amount held is not taken off, so the whole 900 counts as gain.
    Data().RewardItem(TYPE_ITEM::BUFF, 2, 600);
    EXPECT_EQ(Data().GetOnlyAddCount(TYPE_ITEM::BUFF, 2, 900), 900u);
}

TEST_F(UserDataSystemTest, FirstCopiesAreMarkedNew) {
    Data().SetUserQuest(QUEST::ACHIEVEMENT, 1, TYPE_QUEST::CHARACTER_ACQUIRE, 9, 0, false, 0);
    // Hero 8 is known before its card arrives, so that card is not marked new, while card 7 is. Of
    // the hero and the two cards, the quest counts one.
    Data().SetUserHero(8, 1, 0, 2, 1, 1, 1, 1);
    Data().RewardItem(TYPE_ITEM::CARD, 7, 1);
    Data().RewardItem(TYPE_ITEM::CARD, 8, 3);
    EXPECT_TRUE(Data().GetUserCard(7)->IsNew.Get());
    EXPECT_FALSE(Data().GetUserCard(8)->IsNew.Get());
    EXPECT_EQ(Data().GetQuestAchievement(1)->CurrentTaskCount.Get(), 1);

    Data().RewardItem(TYPE_ITEM::EQUIPMENT, 11, 1);
    Data().SetUserEquipment(12, 1, 4, true);
    EXPECT_TRUE(Data().GetUserEquipment(11)->IsNew.Get());
    EXPECT_FALSE(Data().GetUserEquipment(12)->IsNew.Get());
    // Further copies of a piece already owned must leave its level at 4.
    Data().RewardItem(TYPE_ITEM::EQUIPMENT, 12, 2);
    EXPECT_EQ(Data().GetUserEquipment(12)->Level, 4);
}

TEST_F(UserDataSystemTest, EachKindOfQuestCountsInItsOwnWay) {
    // Each quest starts at 4 of 5 and gets 3 more. The daily one stops at its goal of 5, the
    // others run on to 7, and the repeat quest is not marked complete even past its goal.
    const struct {
        QUEST kind;
        int count;
        bool complete;
    } cases[] = {
        {QUEST::ALWAYS, 7, true}, {QUEST::DAILY, 5, true}, {QUEST::REPEAT, 7, false}, {QUEST::ACHIEVEMENT, 7, true}};
    for (const auto& each : cases) Data().SetUserQuest(each.kind, 1, TYPE_QUEST::AD_VIEW, 5, 4, false, 0);
    Data().SetUserQuest(QUEST::DAILY, 2, TYPE_QUEST::AD_VIEW, 5, 0, false, 0);

    Data().AddQuestCount(TYPE_QUEST::AD_VIEW, 3, false);
    for (const auto& [kind, count, complete] : cases) {
        EXPECT_EQ(Data().GetUserQuest(kind, 1)->CurrentTaskCount.Get(), count) << ToInt(kind);
        EXPECT_EQ(Data().GetUserQuest(kind, 1)->Complete, complete) << ToInt(kind);
    }
    // The second daily quest has the same task, but the same call leaves it at 0.
    EXPECT_EQ(Data().GetQuestDaily(2)->CurrentTaskCount.Get(), 0);
}

TEST_F(UserDataSystemTest, AStatLevelSetsItsQuestAndIsReported) {
    Data().SetUserQuest(QUEST::ALWAYS, 1, TYPE_QUEST::HP_MAX_UPGRADE, 50, 40, false, 0);
    Data().Gold.Set(800);
    Data().UserStatUp(TYPE_STAT_BASE::HP, 500, 3);
    // The count becomes the stat's level, 3, and is not added to the 40 it had.
    EXPECT_EQ(Data().GetQuestAlways()->CurrentTaskCount.Get(), 3);
    EXPECT_EQ(Data().Gold.Get(), 300u);

    Data().SetUserStat(TYPE_STAT_BASE::HP, 12, true);
    EXPECT_EQ(Data().StatHPLevel.Get(), 12);
    // The report carries the level before the change, 3, and the one after it, 12.
    EXPECT_THAT(Errors().Lines(),
                Contains("Analytics: m_status_up chapter=0 stage=0 idx=value5 b_level=3 a_level=12 a_advance=0"));
}

TEST_F(UserDataSystemTest, OnlyTheHighestChapterMovesTheHighestStage) {
    // The highest point reached starts at chapter 3, stage 7.
    Data().SetUserAccount("Ada", 0, 0, 0, 0, 2, 1, 0, 3, 7, 0);
    const auto highest = [] { return std::pair{Data().UserHighestChapter, Data().UserHighestStage}; };
    Data().SetUserStage(9, false);
    EXPECT_EQ(highest(), std::pair(3, 7));
    // In the highest chapter itself, stage 3 is still below 7 and changes nothing.
    Data().SetUserChapter(3);
    Data().SetUserStage(3, false);
    EXPECT_EQ(highest(), std::pair(3, 7));
    // A new highest chapter starts its own count, so the highest stage falls from 7 to 1.
    Data().SetUserChapter(4);
    Data().SetUserStage(1, true);
    EXPECT_EQ(highest(), std::pair(4, 1));
}

TEST_F(UserDataSystemTest, TheSixthLinkSlotOpensOnlyThroughTheServer) {
    Tune("link_level_5", 100);
    Tune("link_level_6", 150);
    const auto isOpenAt = [](int level, LINK_SLOT slot) {
        Data().Level.Set(level);
        return Data().IsLinkSlotOpen(slot);
    };
    EXPECT_FALSE(isOpenAt(99, LINK_SLOT::LINK_5));
    EXPECT_TRUE(isOpenAt(100, LINK_SLOT::LINK_5));
    // Level 160 is past the 150 tuned for this slot, yet the level alone does not open it.
    EXPECT_FALSE(isOpenAt(160, LINK_SLOT::LINK_6));
    // A preset entry for the slot opens it, even with hero 0 in it. From then on 120 is enough,
    // though 90, below the fifth slot's 100, is not.
    Data().SettingLinkPreset(LINK_SLOT::LINK_6, 0, 0);
    EXPECT_TRUE(isOpenAt(120, LINK_SLOT::LINK_6));
    EXPECT_FALSE(isOpenAt(90, LINK_SLOT::LINK_6));
}

TEST_F(UserDataSystemTest, CombatPowerAddsTheLinkSkillsOfTheAppliedPreset) {
    Tune("power_critical", 10);
    Tune("power_link", 100);
    AddRow<Zun::Character>([](auto& row) { row.idx = 7, row.skill2 = 72; });
    // At skill level 4, which SetUserHero gives below, the skill is worth (1 + 0.5 * 4) * 3 hits *
    // 100 = 900.
    AddRow<Zun::CharacterSkill>(
        [](auto& row) { row.idx = 72, row.value = 1, row.value_add = 0.5f, row.hit_count = 3; });
    Data().SetUserHero(7, 1, 0, 1, 1, 4, 1, 1);
    Data().SettingLinkPreset(LINK_SLOT::LINK_1, 7, 2);
    Data().SettingLinkPreset(LINK_SLOT::LINK_2, 8, 0);
    std::vector<uint64_t> heard;
    Data().CombatPower.Changed().Subscribe(Root(), [&](uint64_t power) { heard.push_back(power); });

    // 2000 + 30 + 50000 + 0.55 * 10 is 52035.5, cut to 52035.
    const MasterData hero{.Hp = 2000, .SecHp = 30, .Atk = 50000, .CrtAtkPerDmg = 0.55f};
    Data().SetCombatPower(hero);
    // The preset counts towards the power once it is applied, so the first value heard lacks the
    // 900. The last call gives the same power again and is not heard.
    Data().SetLink();
    Data().SetCombatPower(hero);
    Data().SetCombatPower(hero);
    EXPECT_THAT(heard, ElementsAre(52035, 52035 + 900));
}

TEST_F(UserDataSystemTest, PositionsOutOfRangeAreLoggedAndSkipped) {
    Data().SettingLinkPreset(static_cast<LINK_SLOT>(6), 7, 1);
    Data().SetUserMountEquipment(TYPE_EQUIPMENT::END, 111);
    Data().EnemyArenaData.SetUserMountEquipmentIdx(TYPE_EQUIPMENT::NONE, 111);
    Data().SetUserArousalPassiveSlot(5, 1, 7, 71, 1);
    // Presets count from 0 but the slots inside them from 1, so slot 0 is out of range.
    Data().SetUserArousalPassiveSlot(0, 0, 7, 71, 1);
    Data().SettingUserAdvancementOption(ADVANCEMENT_SLOT::END, TIER_ADVANCEMENT::IRON, {}, {}, 1, false);
    // With END selected there is no preset to apply, and the first link slot must stay empty.
    Data().SetLinkPreset = LINK_PRESET::END;
    Data().SettingLinkPreset(LINK_SLOT::LINK_1, 7, 1);
    Data().SetLink();

    EXPECT_EQ(Errors().Take().size(), 7u);
    EXPECT_EQ(Data().LinkSlot[0].Get(), 0);
    EXPECT_FALSE(Data().IsUserMountEquipment(111));
}

TEST_F(UserDataSystemTest, ABuyableArousalSlotLightsItsPreset) {
    using enum RedDotSystem::TYPE_NOTI;
    // The first slot asks for three skills at level 5.
    AddRow<Zun::Arousal_Passive_Slot_Condition>([](auto& row) { row.idx = 1, row.skill_level = 5, row.count = 3; });
    for (const int preset : {0, 1})
        RedDotSystem::Instance().Create({.Type = AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET, .Id = preset});
    // The main character's skills must not count, or its three nines would meet the condition at
    // once. Hero 7 brings two skills at level 5, and hero 8 then adds the third.
    Data().SetUserHero(MAIN_CHARACTER_IDX, 1, 0, 1, 9, 9, 9, 1);
    Data().SetUserHero(7, 1, 0, 1, 5, 5, 1, 1);
    EXPECT_FALSE(Data().isPossibleArousalSlotOpen(0));

    Data().SetUserHero(8, 1, 0, 1, 5, 2, 2, 1);
    const Value placed{{"Slot", 0}, {"Index", 1}, {"HeroIndex", 7}, {"Skill", 71}, {"Tier", 2}};
    // The entry that is no map is passed over, and the one after it is still read. It fills slot 1
    // of preset 0, which leaves nothing to buy there, so the badge is lit for preset 1 alone.
    Data().SettingArousalPassiveSlotDatas(true, Value::List({"junk", placed}));
    EXPECT_EQ(Data().ArousalPassiveData[0][0].HeroSkillIdx, 71);
    EXPECT_FALSE(Data().ArousalPassiveData[1][1].IsBuyingPossible()) << "The second slot has no condition row";
    EXPECT_FALSE(RedDotSystem::Instance().IsActive(AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET, false, 0));
    EXPECT_TRUE(RedDotSystem::Instance().IsActive(AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET, false, 1));
}

TEST_F(UserDataSystemTest, TheAllySnapshotIsACopyOfTheBuild) {
    AddRow<Zun::Character>([](auto& row) { row.idx = MAIN_CHARACTER_IDX; });
    Data().LoadUserData();
    Data().SetLevelUp(35, 0);
    Data().SetUserStat(TYPE_STAT_BASE::ATK_SPEED, 9, false);
    Data().SetUserEquipment(211, 1, 6, true);
    Data().SetUserMountEquipment(TYPE_EQUIPMENT::ARMOR, 211);
    Data().SettingUserAdvancementOption(ADVANCEMENT_SLOT::ADVANCEMENT_1, TIER_ADVANCEMENT::BRONZE, {}, {}, 0.25f,
                                        false);
    const UserArenaData& ally = Data().AllyArenaData;
    EXPECT_FALSE(GorvaneHelpers::ContentHelper::IsArenaDataValidate(ally));

    Data().TakeAllyArenaSnapshot();
    // Raised after the snapshot: the ally's piece must stay at level 6, which it would not if both
    // shared one record.
    Data().SetUserEquipmentLevelUp(211, 7);
    EXPECT_TRUE(GorvaneHelpers::ContentHelper::IsArenaDataValidate(ally));
    EXPECT_EQ(ally.Level, 35);
    EXPECT_EQ(ally.StatAtkSpeedLevel, 9);
    EXPECT_EQ(Data().AllyArenaData.GetUserEquipment(ally.GetUserMountEquipmentIdx(TYPE_EQUIPMENT::ARMOR))->Level, 6);
    EXPECT_EQ(ally.AdvancementTier, TIER_ADVANCEMENT::BRONZE);
    EXPECT_EQ(ally.GetUserAdvancementOption(TIER_ADVANCEMENT::BRONZE)->BuffValue, 0.25f);
}

TEST_F(UserDataSystemTest, RepeatedRepliesRefreshOneRecord) {
    Data().SetUserDungeon(TYPE_DUNGEON::EQUIPMENT, 3, 1);
    Data().SetUserDungeon(TYPE_DUNGEON::EQUIPMENT, 1, 5);
    // Chapter 3 comes a second time and updates its record to stage 2, so two records remain.
    Data().SetUserDungeon(TYPE_DUNGEON::EQUIPMENT, 3, 2);
    EXPECT_EQ(Data().GetUserDungeonList(TYPE_DUNGEON::EQUIPMENT).size(), 2u);
    EXPECT_EQ(Data().GetUserDungeon(TYPE_DUNGEON::EQUIPMENT, 3)->Stage, 2);

    // A rank holds one row: Ada takes rank 1 from Cy, who comes back at rank 3.
    for (const auto& [rank, name] : {std::pair{1, "Cy"}, {2, "Bo"}, {1, "Ada"}, {3, "Cy"}}) {
        Data().SetRanking(TYPE_RANKING::LEVEL, rank, "", name, 0, 0, 0);
    }
    std::string names;
    for (const auto& row : Data().GetSortedRankingListByType(TYPE_RANKING::LEVEL)) names += row->Name;
    EXPECT_EQ(names, "AdaBoCy");
}

TEST_F(UserDataSystemTest, ARestartedSeasonCountsDownOnceASecondAndThenEnds) {
    Data().SetUserDungeonInfo(TYPE_DUNGEON::DEFENSE, 4, 99);
    // The second reply replaces the 99 seconds. Were the first countdown still running as well,
    // the time would fall by two a second.
    Data().SetUserDungeonInfo(TYPE_DUNGEON::DEFENSE, 4, 3);
    const auto season = Data().GetUserDungeonInfo(TYPE_DUNGEON::DEFENSE);
    // The last wait checks that the count rests at 0 and goes no lower.
    for (const int expected : {2, 1, 0, 0}) {
        // Slightly over a second, so that one tick falls within each wait.
        Wait(1.05);
        EXPECT_EQ(season->RemainingSeconds.Get(), expected);
        EXPECT_EQ(season->IsSeason.Get(), expected > 0);
    }
}

TEST_F(UserDataSystemTest, NothingOfAnAccountReachesTheNextAndKeptRecordsStayValid) {
    AddRow<Zun::Shop>([](auto& row) { row.idx = 9, row.item_type1 = ToInt(TYPE_ITEM::PACKAGE), row.item_idx1 = 1; });
    Data().SetUserShop(SHOP_CATEGORY::PACKAGE, 9, 0);
    // Makes sure that the package did turn this on, as the check after the clearing would
    // otherwise prove nothing.
    ASSERT_TRUE(Data().IsADSkip);
    Data().SettingLinkPreset(LINK_SLOT::LINK_6, 7, 2);
    Data().SetLink();
    Data().SetQuestSeason(5);
    Data().SetUserQuest(QUEST::DAILY, 1, TYPE_QUEST::AD_VIEW, 5, 4, false, 0);
    Data().RankingRewardList[1].push_back({TYPE_ITEM::GOODS, kGold, 1});
    Data().SetEventList(1, ToInt(TYPE_EVENT::BLESSING), {}, {}, 60, 2.f);
    // The event and the card are held across the clearing, to see what becomes of records that
    // someone still uses.
    const auto event = Data().EventList.at(0);
    event->StartSeconds();
    const auto card = Data().GetUserCard(7);

    Data().ClearUserData();
    // Time for a countdown to move if one were left: the event must still show its 60 seconds.
    Wait(2);
    EXPECT_FALSE(Data().IsADSkip);
    EXPECT_FALSE(Data().LinkSlotIsOpen[5]);
    EXPECT_EQ(Data().LinkSlot[5].Get(), 0);
    EXPECT_EQ(Data().GetLinkPreset(LINK_PRESET::LINK_PRESET_1)[5], UserPresetData::Empty());
    EXPECT_EQ(Data().QuestSeason.Get(), 0);
    EXPECT_TRUE(Data().QuestDaily.empty() && Data().EventList.empty() && Data().RankingRewardList[1].empty());
    EXPECT_EQ(event->EndSeconds.Get(), 60);
    // The held card keeps its values, while asking the store for card 7 again gives another
    // record.
    EXPECT_EQ(card->SkillLinkSlot, 2);
    EXPECT_NE(Data().GetUserCard(7), card);
}

}  // namespace
