/*
 * Drives the client's network calls against a running server process, relying on the fixture to
 * fail a test when either side logs an error. One test sends the whole range of list requests and
 * actions twice, first for a new account and then for one that the server has made rich, so that
 * both poor and well-stocked states pass through the same calls. The other drops a reply on
 * purpose and checks that the repeated request takes effect once.
 */
#include "RealServerTest.h"

// The actions follow one another without a wait, and their results are not checked one by one; a
// single Settle at the end lets the replies arrive.
class EveryOperationTest : public RealServerTest {
protected:
    void SendEveryAction() {
        const auto rewards = std::make_shared<std::vector<ItemInfo>>();
        // The worn weapon is read from the current data, so the equipment requests below name one
        // that the player has on.
        const int weapon = data.GetUserMountEquipmentIdx(TYPE_EQUIPMENT::WEAPON);
        data.DungeonBattleData.DungeonPlayTicket = 1;
        network.SendHunter(5);
        network.SendUpdateHunterStage(1, 1);
        network.SendLevelHero(1);
        network.SendLevelUpAbility(TYPE_STAT_BASE::ATK, 1);
        network.SendUseItems(101, 1);
        for (int kind = 1; kind < ToInt(SHOP_SUMMON::END); ++kind)
            network.SendSummonShop(static_cast<SHOP_SUMMON>(kind), 1, false);
        network.SendSelectSummonShopReward(SHOP_SUMMON::WEAPON, 2, 1);
        network.SendSetEquipmentSlot(TYPE_EQUIPMENT::WEAPON, weapon);
        network.SendLevelEquipment(weapon, 1);
        network.SendEvolutionEquipment(weapon, 1);
        network.SendLevelSoul(1);
        network.SendUpdateUserHeroLinkData(LINK_SLOT::LINK_2);
        network.SendSetLinkHero(LINK_MOUNT::MOUNT, LINK_SLOT::LINK_1, 2);
        network.SendLevelHeroSkill(MAIN_CHARACTER_IDX, SKILL_SLOT::SKILL_1, 1);
        network.SendSetHeroSkill(2, SKILL_SLOT::SKILL_1);
        network.SendUpdateAdvancementDungeon();
        network.SendUpdateAdvancementOption();
        network.SendUpdateAdvancementOptionLock(TIER_ADVANCEMENT::IRON);
        network.SendUpdateArousalPassive(0, 0);
        network.SendUpdateDungeonStage(TYPE_DUNGEON::EQUIPMENT, true, {}, 0);
        network.SendUpdateGoodsDungeon(TYPE_DUNGEON::GOLD, 5, false);
        network.SendLoadPVPEnemyData(-1);
        network.SendUpdateArena(true, 10);
        network.SendBuyingArenaTryCount();
        network.SendUpdateUserRankingData(TYPE_RANKING::LEVEL, 1);
        network.SendExecuteCoupon("WELCOME");
        network.SendReceiveUserPost(1, rewards);
        network.SendDeleteUserPost(1);
        network.SendUpdateUserQuestCount(TYPE_QUEST::PLAY_TIME, 1);
        network.SendCompleteUserQuest(QUEST::ALWAYS, 1);
        network.SendBuyUserShop(Zun::GetTable<Zun::Shop>().DataList().back().idx);
        network.SendRewardLevelUPPackage(2, 10);
        network.SendRewardInsideMarketing(1);
        network.SendRewardAttendanceFirst(1);
        network.SendUpdateBuff(static_cast<TYPE_BUFF>(1));
        network.SendClientReward(TYPE_CLIENT_REWARD::GOLD, 1, 1);
        network.SendSkipAdsUserQuest();
        network.SendExchange(TYPE_ITEM::CARD_GRADE, 1, 2, rewards);
        network.SendUpdateTutorial(1, 1);
        network.SendRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1);
        network.SendBonusRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1, 1, rewards);
        network.SendUpdateChatBanList("Nobody", TYPE_CHAT_BAN::BAN);
        network.SendUpdateCombatPower();
        network.SendUpdateLogOutData();
        Settle();
    }
};

TEST_F(EveryOperationTest, BothSidesUnderstandEveryOperationOfANewAndOfARichPlayer) {
    // Stops at once if the fixture's sign-up did not go through, since the requests below need the
    // account.
    ASSERT_EQ(data.Name.Get(), "Ada");
    SendEveryList();
    SendEveryAction();

    server.SetProgress({{"chapter", 5}, {"stage", 1}, {"level", 300}, {"tier", 1}, {"stats", 50}});
    for (int goods = 1; goods <= ToInt(TYPE_GOODS::MILEAGE); ++goods)
        server.Grant(TYPE_ITEM::GOODS, goods, 1'000'000'000);
    for (int item = 1; item <= SAPPHIRE_SUMMON_TICKET_IDX; ++item) server.Grant(TYPE_ITEM::ITEM, item, 10'000);
    server.Grant(TYPE_ITEM::CARD, 2, 500);
    server.Grant(TYPE_ITEM::SOUL, 1, 500);
    SendEveryList();
    SendEveryAction();
    SendEveryList();
    // The progress set above starts the hero at 300, so a higher level shows that the level
    // request of the second round was applied and reached the client.
    EXPECT_GT(data.Level.Get(), 300);
    EXPECT_NE(data.EnemyArenaData.Name, "");
}

TEST_F(RealServerTest, ARequestWhoseReplyWasLostIsAppliedOnce) {
    server.Grant(TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::GOLD), 1'000'000);
    SendEveryList();
    const int level = data.StatAtkLevel.Get();
    // The level must rise by exactly one: no rise would mean that the request was dropped, and a
    // rise of two that its repeat was counted again.
    server.FailNext("LevelUpAbility", "lost-reply");
    LetRequestsTimeOut();
    network.SendLevelUpAbility(TYPE_STAT_BASE::ATK, 1);
    network.SendGetUseAbilityData();
    Settle();
    EXPECT_EQ(data.StatAtkLevel.Get(), level + 1);
}
