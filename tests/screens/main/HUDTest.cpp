/*
 * Drives the HUD from the player's records: most tests set a value or call the HUD or its overlay
 * directly, then read the nodes, sliders, pooled icons or sent requests. Bars, notices and icons
 * take time to play out, so the waits pick a moment within an animation or just after it. A test
 * that starts another battle has to hold it again before it can rely on the read-outs standing
 * still.
 */
#include "battle/controller/InGameController.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/pools/PoolSystem.h"
#include "player/UserDataSystem.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/effects/RushObject.h"
#include "screens/main/hud/HUDMain.h"
#include "server/ReplyEvents.h"
#include "support/GameTest.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/StageTables.h"

using Config::TYPE_ITEM;
using Game::Model::ItemInfo;
using testing::EndsWith;

namespace {

constexpr int kRuby = Config::ToInt(Config::TYPE_GOODS::RUBY);
constexpr int kMileage = Config::ToInt(Config::TYPE_GOODS::MILEAGE);
constexpr int kFirstEquipment = 111;
/// A little longer than the HUD waits between two drop notices.
constexpr double kDropNoticeSeconds = 0.35;

/// Starts signed in, with the battle held still so that only the test moves the HUD.
class HUDTest : public GameTest {
protected:
    void SetUp() override {
        SignIn();
        HoldBattle();
    }

    void HoldBattle() {
        // The battle may run a frame before the HUD has opened over it.
        WaitUntil([] { return !Battle().IsPause && UIHelper::GetUI<HUDMain>(); });
        Battle().IsPause = true;
        WaitForRequests();
    }

    static InGameController& Battle() { return InGameController::Instance(); }
    static InGameUIController& Overlay() { return InGameUIController::Instance(); }
    static HUDMain& Hud() { return *UIHelper::GetUI<HUDMain>(); }
    // Icons in flight are counted as objects taken from the pool, so 0 means that all of them have
    // been given back.
    static int IconsOut() { return GameRoot::Instance().PoolSystem().GetUseCount<RushObject>(); }
    float ValueOf(std::string_view bar) const { return Find(bar).GetComponent<Slider>()->GetValue(); }
    long Sent(const char* endpoint) const { return std::count(Requests().begin(), Requests().end(), endpoint); }

    // All three counts are set alike, so that no bar counts as lost, before the HUD is told of the
    // stage.
    void StartBoss() {
        Player().TypeStage = Config::TYPE_STAGE::BOSS;
        Player().BossBeforeRepeatCount = Player().BossCurrentRepeatCount = Player().UIBossRepeatCount = 3;
        Hud().ActionStage(nullptr);
    }

    // The old count moves to the before field as the new one takes its place, so the HUD can tell
    // how many bars broke. The fill is set last, because its watchers react to it and need both
    // counts in place.
    static void HitBoss(int barsLeft, float fill) {
        Player().BossBeforeRepeatCount = std::exchange(Player().BossCurrentRepeatCount, barsLeft);
        Player().UIBattleBarBossCurrent.Set(fill);
    }
};

TEST_F(HUDTest, BossBarsBreakInTurnAndLeaveTheNextBossAlone) {
    StartBoss();
    // Going from three bars to one and a half-filled one breaks two in turn: after 0.5 seconds the
    // top bar is gone and the middle one still full, and by 1.2 seconds only the lowest is left,
    // at half.
    HitBoss(1, 0.5f);
    Wait(0.5);
    EXPECT_FALSE(IsVisible("BarBossHp2"));
    EXPECT_EQ(ValueOf("BarBossHp1"), 1);
    Wait(0.7);
    EXPECT_FALSE(IsVisible("BarBossHp1"));
    EXPECT_EQ(ValueOf("BarBossHp0"), 0.5f);
    EXPECT_EQ(Player().UIBossRepeatCount, 1);

    StartBoss();
    HitBoss(0, 0);
    Wait(0.35);
    // The next boss arrives while the last one's bars are still breaking. The wait after it
    // outlasts that sequence, so a leftover step would show as a bar that is not full.
    StartBoss();
    Wait(1.3);
    for (const char* bar : {"BarBossHp0", "BarBossHp1", "BarBossHp2"}) EXPECT_EQ(ValueOf(bar), 1) << bar;
    EXPECT_EQ(Player().UIBossRepeatCount, 3);
}

TEST_F(HUDTest, TimerStandsStillWhilePausedAndEndsTheDungeonOnce) {
    Player().DungeonBattleData = {Config::TYPE_DUNGEON::GOLD, 25, 11};
    Battle().DungeonStart();
    // Starting the dungeon sets the battle going, so it has to be held anew.
    HoldBattle();
    EXPECT_EQ(TextOf("TextTimerBar"), "Lv. 11 - 25");

    // 0.25 lies midway between 0.2 and 0.3 and reads as 0.3; had the timer run during the wait, it
    // would read 0.
    Player().BattleTimer.Set(0.25f);
    Wait(0.5);
    EXPECT_EQ(TextOf("TextTimer"), "0.3");

    Battle().IsPause = false;
    // Twice the time that is left, so the timer has to stop at 0 and the end must be reported
    // once, not on each frame after it.
    Wait(0.5);
    EXPECT_EQ(TextOf("TextTimer"), "0");
    EXPECT_EQ(ValueOf("BarTimer"), 0);
    WaitForRequests();
    EXPECT_EQ(Sent("UpdateGoodsDungeon"), 1);
}

TEST_F(HUDTest, LootedEquipmentIsAnnouncedOneStackAfterAnother) {
    const ItemInfo sword{TYPE_ITEM::EQUIPMENT, kFirstEquipment, 1};
    const ItemInfo shield{TYPE_ITEM::EQUIPMENT, kFirstEquipment + 1, 2};
    ReplyEvents::Instance().EquipmentLooted.Emit({sword, shield});
    // Both stacks arrive in one event, but neither shows at once; each of the waits below lets one
    // more notice through.
    EXPECT_FALSE(IsVisible("EquipmentGets0"));
    Wait(kDropNoticeSeconds);
    EXPECT_THAT(TextOf("EquipmentGets0/TextName"), EndsWith(" x 1"));
    EXPECT_FALSE(IsVisible("EquipmentGets1"));
    Wait(kDropNoticeSeconds);
    EXPECT_THAT(TextOf("EquipmentGets1/TextName"), EndsWith(" x 2"));
}

TEST_F(HUDTest, AStageThatIsSetUpGivesTheStripBackToTheHerosSkills) {
    Hud().SettingSkillSlot(HUDMain::TYPE_HUD_SKILL_SLOT::LINK_SLOT);
    Battle().CurrentStage();
    WaitUntil([] { return !Battle().IsPause; });
    EXPECT_EQ(Hud().TypeHUDSkillSlot, HUDMain::TYPE_HUD_SKILL_SLOT::SKILL_SLOT);
}

TEST_F(HUDTest, ANewGameLeavesNothingOfTheLastOneRunning) {
    // Subscribers to the battle timer stand for what a game leaves running. Clearing drops one and
    // signing in adds one, so the number must not grow from game to game.
    const auto watchers = [] { return Player().BattleTimer.Changed().SubscriberCount(); };
    const size_t before = watchers();
    bool transitionRan = false;
    // Leaves a transition under way, whose callback must not run once the game it belongs to is
    // cleared.
    Overlay().BattleLoading(Config::TYPE_BATTLE::ARENA, nullptr, [&] { transitionRan = true; });

    Battle().ClearGame();
    EXPECT_EQ(watchers(), before - 1);
    SignIn();
    EXPECT_EQ(watchers(), before);
    EXPECT_FALSE(transitionRan);
    EXPECT_FALSE(IsVisible("PopupToastMessage"));
}

TEST_F(HUDTest, RepeatStaysOnAtTheLastStage) {
    const auto& last = Zun::GetTable<Zun::BattleStage>().DataList().back();
    Player().BattleChapter.Set(last.chapter);
    Player().BattleStage.Set(last.stage);
    Player().SettingBattleRepeat(true);

    // The tap would turn repeat off. At the last stage an alert answers instead, and the option
    // and the toggle are both read, since either could change without the other.
    Tap("CheckRepeatBattle");
    WaitFor("PopupAlert");
    EXPECT_TRUE(Player().PlayOptionData.OptionBattleRepeat.Get());
    EXPECT_TRUE(Find("CheckRepeatBattle").GetComponent<Toggle>()->IsOn().Get());
}

TEST_F(HUDTest, PlayersWordsShowAsTypedAndAreCutToFit) {
    Player().Name.Set("<#F00>Ann");
    EXPECT_EQ(TextOf("TextUserName"), "<#F00>Ann");

    // Tags in the name and in the message are both shown as text, so one player's words cannot
    // change how the line is drawn.
    Hud().DrawChatContext(1, "</color>", 3, "<color=red>hi");
    EXPECT_EQ(TextOf("TextChatLine"), "[#3] </color>: <color=red>hi");

    // A rank of 0 reads as unranked, and the message is long enough to need cutting.
    Hud().DrawChatContext(1, "Ann", 0,
                          "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타파하");
    const Node& line = Find("TextChatLine");
    EXPECT_TRUE(TextOf("TextChatLine").starts_with("[Unranked] Ann: 가나다"));
    EXPECT_TRUE(TextOf("TextChatLine").ends_with("…"));
    // The width that the text asks for is compared with the node's own, so the cut has to leave
    // room for the ellipsis too.
    EXPECT_LT(line.GetComponent<Label>()->PreferredSize().x, line.Size().x);
}

TEST_F(HUDTest, ReadOutsCopeWithEmptyAndOutOfRangeValues) {
    Player().Exp.Set(UINT64_MAX);
    EXPECT_EQ(ValueOf("SliderExp"), 1);
    Player().Exp.Set(0);
    EXPECT_EQ(ValueOf("SliderExp"), 0);

    Player().UIBattleBarCurrent.Set(Player().UIBattleBarMax.Get() + 5);
    EXPECT_EQ(TextOf("TextBarNormalStagePercent"), "100%");
    // A maximum of 0 would otherwise be a divisor; the read-out falls back to 0%.
    Player().UIBattleBarMax.Set(0);
    Player().UIBattleBarCurrent.Set(1);
    EXPECT_EQ(TextOf("TextBarNormalStagePercent"), "0%");

    Player().SetTimingPackage(Zun::GetTable<Zun::TimingPackage>().DataList().front().idx, 600);
    Hud().DrawTimingPackageInfo(0, true);
    EXPECT_TRUE(IsVisible("BtnEventTimingPackage"));
    // Only one offer was set, so index 1 is past the last and the button goes away.
    Hud().DrawTimingPackageInfo(1, true);
    EXPECT_FALSE(IsVisible("BtnEventTimingPackage"));
}

TEST_F(HUDTest, RewardIconsAreCappedAndAllComeBack) {
    // Three rubies fly as 3 icons and a million as 10, the most for one call. Mileage flies none.
    // Seven calls of 10 would make 70, but the limit on all icons together leaves 51.
    const struct {
        int goods;
        uint64_t count;
        int calls;
        int icons;
    } cases[] = {{kRuby, 3, 1, 3}, {kRuby, 1'000'000, 1, 10}, {kMileage, 5, 1, 0}, {kRuby, 10, 7, 51}};
    for (const auto& [goods, count, calls, icons] : cases) {
        for (int i = 0; i < calls; ++i) Overlay().ShowRewardUIEffect({}, TYPE_ITEM::GOODS, goods, count);
        // Long enough for the icons to be out and too short for them to be back; the second wait
        // brings them home, so that the next case starts from none.
        Wait(0.7);
        EXPECT_EQ(IconsOut(), icons);
        Wait(1);
        EXPECT_EQ(IconsOut(), 0);
    }
}

TEST_F(HUDTest, ARefusedQuestClaimFliesNoReward) {
    const auto quest = Player().GetQuestAlways();
    // Brings the quest to its goal, so that the tap sends a claim for the server to refuse.
    quest->CurrentTaskCount.Set(quest->TaskCount);
    FailNext("CompleteUserQuest", "result 1");
    Tap("BtnQuestReward");
    WaitForRequests();
    Wait(0.3);
    EXPECT_EQ(Sent("CompleteUserQuest"), 1);
    EXPECT_EQ(IconsOut(), 0);
    EXPECT_FALSE(IsVisible("PageLoading"));
}

TEST_F(HUDTest, PackageRefreshEndsWhenItsRequestIsGivenUp) {
    // A product with a single buff makes the refresh ask for the buff list, the request that is
    // made to fail.
    Zun::ShopData product;
    product.item_type1 = Config::ToInt(TYPE_ITEM::BUFF);
    product.item_count1 = 1;
    FailNext("GetUserBuffList", "garbage");

    int finished = 0;
    Overlay().GetPackageInfoFromShopData(product, [&] { ++finished; });
    WaitForRequests();
    Wait(0.2);
    // The callback has to run in spite of the failure, and only once, or whoever waits for the
    // refresh would be stuck.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(IsVisible("PageLoading"));
}

TEST_F(HUDTest, GoldOfferPaysForAnAdAndOtherwiseLapses) {
    // Shortens the offer to one second, so the first lapses within the 1.1 seconds waited and the
    // second is tapped 0.3 seconds in, while it still stands.
    Zun::GetTable<Zun::Define>().Set("ad_gold_time", 1);
    Hud().OnRewardAdEvent(Config::TYPE_AD_EVENT::GOLD, 0, 100);
    Wait(1.1);
    EXPECT_FALSE(IsVisible("SlideAdReward"));

    const uint64_t gold = Player().Gold.Get();
    Hud().OnRewardAdEvent(Config::TYPE_AD_EVENT::GOLD, 0, 100);
    Wait(0.3);
    Tap("SlideAdReward");
    WaitUntil([&] { return Player().Gold.Get() > gold; });
    EXPECT_FALSE(IsVisible("SlideAdReward"));
    EXPECT_EQ(Player().AdGoldWachingCount.Get(), 1);
}

}  // namespace
