/*
 * Checks what the player's goods buy in levels, stats and evolutions, and what remains when the
 * server turns a purchase down. The rules tests call the calculations directly with made-up
 * amounts. The page tests grant goods, sign in, tap the pages and compare the records with the
 * screen; one of them counts the requests that the battle page sends. A failure is armed before
 * the tap it is meant for, and Settle comes before reading what a reply decides.
 */
#include "battle/StatGold.h"
#include "engine/reactive/Timer.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "screens/main/pages/HUDBottom.h"
#include "screens/main/pages/battle/PageBattle.h"
#include "screens/main/pages/equipment/PageEquipment.h"
#include "screens/main/pages/hero/HeroLevelPanel.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"
#include "tables/rows/Define.h"

namespace {

using Config::TYPE_ITEM;
using Config::TYPE_STAT_BASE;

constexpr int kGold = Config::ToInt(Config::TYPE_GOODS::GOLD);
constexpr int kExp = Config::ToInt(Config::TYPE_GOODS::EXP);
constexpr double kReplySettles = 0.7;

class PagesTest : public GameTest {
protected:
    static HUDBottom& Menu() { return *UIHelper::GetUI<HUDBottom>(); }
    bool IsUsable(std::string_view button) const { return Find(button).GetComponent<Button>()->Interactable(); }
    // Counts every request to the endpoint on record, so a test that wants only its own takes the
    // count beforehand and subtracts it.
    auto Sent(const std::string& endpoint) const { return std::ranges::count(Requests(), endpoint); }
    // The replies alone are not enough, since the screen still needs a moment to act on them.
    void Settle() {
        WaitForRequests();
        Wait(kReplySettles);
    }
};

using PageRulesTest = ScreenTest;

TEST_F(PageRulesTest, ALevelUpOffersAsManyLevelsAsBothExperienceAndGoldCover) {
    // The price of going from level 10 to level 13: each call gives the cost of leaving that
    // level.
    const auto sum = [](auto cost) { return cost(10) + cost(11) + cost(12); };
    const uint64_t exp = sum(BattleRelated::CharacterLevelUpExp);
    const uint64_t gold = sum(BattleRelated::CharacterLevelUpGold);

    const auto three = HeroLevelPanel::MakeOffer(10, exp, gold, true);
    EXPECT_EQ(three.count, 3);
    EXPECT_EQ(three.gold, gold);
    // One gold short of the third level leaves two, even though the experience would cover three.
    EXPECT_EQ(HeroLevelPanel::MakeOffer(10, exp, gold - 1, true).count, 2);
    EXPECT_EQ(HeroLevelPanel::MakeOffer(10, exp, gold, false).count, 1);
    EXPECT_FALSE(HeroLevelPanel::MakeOffer(10, 0, gold, true).affordable);
    const int belowCap = BattleRelated::MainCharacterMaxLevel() - 1;
    // With the largest possible amounts, the single level left below the cap is still the limit.
    EXPECT_EQ(HeroLevelPanel::MakeOffer(belowCap, UINT64_MAX, UINT64_MAX, true).count, 1);
}

TEST_F(PageRulesTest, ABatchEvolutionCarriesCopiesUpwardsButNotPastTheTop) {
    UserDataSystem& user = GameRoot::Instance().UserData();
    // Five copies make one of the next piece. The 12 of 111 give two, which bring 112 from 3 to 5
    // and so give one more; that makes only 2 of 113. The 4 of 121 fall short, 164 is at the top
    // however many there are, and 211 is no weapon.
    for (const auto& [piece, count] : {std::pair{111, 12}, {112, 3}, {113, 1}, {121, 4}, {164, 50}, {211, 9}}) {
        user.SetUserEquipment(piece, count, 1, true);
    }
    EXPECT_EQ(PageEquipment::EquipmentEvolutionList(Config::TYPE_EQUIPMENT::WEAPON),
              (std::deque<PageEquipment::Evolution>{{111, 2}, {112, 1}}));
}

TEST_F(PagesTest, GrowthStopsAtTheCapAndPaysOnlyUpToIt) {
    Grant(TYPE_ITEM::GOODS, kGold, 1'000'000'000'000'000);
    SignIn();
    Tap("BottomTab1");
    Tap("PageGroth/Tab3");
    const int cap = Zun::Define::Int("c_atk_speed_max_level");
    const uint64_t before = Player().Gold.Get();

    Tap("Stat3/BtnUpgrade");
    // Compared before Settle, as the gold is taken at the tap and not at the reply. Starting from
    // level 1, the price covers cap - 1 levels.
    EXPECT_EQ(before - Player().Gold.Get(), BattleRelated::StatGold(TYPE_STAT_BASE::ATK_SPEED, 1, cap - 1));
    Settle();
    EXPECT_EQ(Player().StatAtkSpeedLevel.Get(), cap);
    EXPECT_EQ(TextOf("Stat3/TextPrice"), "MAX");
    EXPECT_FALSE(IsUsable("Stat3/BtnUpgrade"));
}

TEST_F(PagesTest, AHoldIsSentWhenThePageClosesAndTakenBackWhenItFails) {
    Grant(TYPE_ITEM::GOODS, kGold, 100'000);
    SignIn();
    Tap("BottomTab1");

    for (const char* failure : {"garbage", "result 3"}) {
        const uint64_t gold = Player().Gold.Get();
        FailNext("LevelUpAbility", failure);
        Hold("Stat0/BtnUpgrade", 0.3);
        Settle();
        EXPECT_EQ(Player().StatAtkLevel.Get(), 1) << failure;
        // At least the old amount, not exactly it, so that gold earned in the meantime does not
        // fail the test.
        EXPECT_GE(Player().Gold.Get(), gold) << failure;
        EXPECT_TRUE(IsUsable("Stat0/BtnUpgrade")) << failure;
    }

    // Set before the hold begins, so that the pages close halfway through its 0.4 seconds, while
    // the button is still pressed.
    Timer::After(Menu(), 0.2, [] { Menu().ClosePageAll(); });
    Hold("Stat0/BtnUpgrade", 0.4);
    const int level = Player().StatAtkLevel.Get();
    // The level starts at 1, so more than 2 means that the hold had raised it at least twice.
    EXPECT_GT(level, 2);
    // After a restart the level comes from the server, which shows that the held upgrades were
    // sent.
    Restart();
    SignIn();
    EXPECT_EQ(Player().StatAtkLevel.Get(), level);
}

TEST_F(PagesTest, AFailedLevelUpFreesItsButtonAndIsNotCelebrated) {
    SetProgress({{"level", 50}});
    Grant(TYPE_ITEM::GOODS, kGold, 1'000'000'000);
    Grant(TYPE_ITEM::GOODS, kExp, 1'000'000'000);
    SignIn();
    // The hero stands at the level that the review popup is tied to. If the table moved it, the
    // check that the popup stays away would prove nothing.
    ASSERT_EQ(Zun::Define::Int("review_popup_open_level"), 50);
    Tap("BottomTab0");

    for (const char* failure : {"garbage", "result 3"}) {
        FailNext("LevelHero", failure);
        Tap("PageCharacter/BtnLevelUp");
        Settle();
        EXPECT_TRUE(IsUsable("PageCharacter/BtnLevelUp")) << failure;
        EXPECT_FALSE(IsVisible("PopupReview")) << failure;
    }
}

TEST_F(PagesTest, TheBattlePageRunsOneChainOfRequestsAndStaysShutInADungeon) {
    SignIn();
    const auto dungeonLists = Sent("GetUserDugeontList");
    const auto arenaInfos = Sent("GetArenaInfo");
    Tap("BottomTab2");
    // Shows the page again while the first opening is still under way; the counts below allow for
    // one chain only, not two.
    Menu().HUDPageBattle->Show();
    Settle();
    EXPECT_EQ(Sent("GetUserDugeontList") - dungeonLists, 4);
    EXPECT_EQ(Sent("GetArenaInfo") - arenaInfos, 1);
    EXPECT_FALSE(IsVisible("PageLoading"));

    Tap("BottomTab1");
    // The battle type is changed only around the tap, so the page is refused for the dungeon alone
    // and the growth page stays open.
    Player().TypeBattle = Config::TYPE_BATTLE::DUNGEON;
    Tap("BottomTab2");
    Player().TypeBattle = Config::TYPE_BATTLE::NORMAL;
    EXPECT_TRUE(IsVisible("PageGroth"));
    EXPECT_FALSE(IsVisible("PageBattle"));
}

TEST_F(PagesTest, ABatchEvolutionIsAnnouncedOnlyWhenAStepWentThrough) {
    // Five copies are enough for exactly one evolution, into 113.
    Grant(TYPE_ITEM::EQUIPMENT, 112, 5);
    SignIn();
    Player().SettingEquipmentEvolution(true);
    Tap("BottomTab3");

    FailNext("EvolutionEquipment", "result 3");
    Tap("BtnAllReinforce");
    Settle();
    EXPECT_NE(TextOf("PopupToastMessage"), "Evolution complete!");

    Tap("BtnAllReinforce");
    Settle();
    EXPECT_EQ(TextOf("PopupToastMessage"), "Evolution complete!");
    EXPECT_EQ(TextOf("Equipment113/TextCount"), "1/5");
    EXPECT_TRUE(IsVisible("Equipment113/ObjRightUp"));
}

}  // namespace
