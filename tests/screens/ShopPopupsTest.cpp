// Shop popups in states that a played account reaches only after days: a blessing, a two-option level reward.

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "player/UserDataSystem.h"
#include "player/events/ZunEventSystem.h"
#include "screens/shop/buffs/PopupAdd.h"
#include "screens/shop/summon/PopupSummonLvRewardSelect.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"
#include "tables/rows/Define.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/SummonTables.h"

namespace {

using namespace Config;

// Shows shop popups without signing in. The constructor hands the test's UI to the screen system
// and sets up empty user data, and each test then writes the state it needs straight into
// Player().
class ShopPopupsTest : public ScreenTest {
protected:
    ShopPopupsTest() {
        Screens().SetUI(Ui());
        Player().InitUserData();
    }

    static UserDataSystem& Player() { return GameRoot::Instance().UserData(); }
    // Hidden nodes are left out, so 0 means that nothing matching can be seen, not that nothing
    // exists.
    static size_t CountOf(std::string_view path) { return NodeQuery::FindVisible(path).size(); }
    bool IsUsable(std::string_view button) const { return Find(button).GetComponent<Button>()->Interactable(); }
    /// With its colour tags.
    std::string MarkupOf(std::string_view label) const { return Find(label).GetComponent<Label>()->Text(); }
};

// The gold buff is 100%, and the event's factor of 2 makes it 200% in red while it lasts.
TEST_F(ShopPopupsTest, ABlessingDoublesTheAdBuffsInRedUntilItEnds) {
    constexpr int kBlessingSeconds = 3;
    for (const char* buff : {"ad_popup_gold_buff", "ad_popup_item_buff", "ad_popup_exp_buff"})
        Player().AddAdBuff(static_cast<TYPE_BUFF>(Zun::Define::Int(buff)));
    Player().SetEventList(1, ToInt(TYPE_EVENT::BLESSING), {}, {}, kBlessingSeconds, 2.f);
    // The event list is filled before this, so that the system has the blessing to start.
    GameRoot::Instance().EventSystem().Init();
    GameRoot::Instance().EventSystem().StartAll();

    UIHelper::OpenUI<PopupAdd>();
    Wait(0.3);
    EXPECT_TRUE(IsVisible("PopupAdd/ObjEventTop"));
    EXPECT_EQ(MarkupOf("CellSlot0/TextDesc"), "Gold Gain +<color=#e10500>200%</color>");

    // One second more than the blessing lasts. The popup stays open throughout, so it has to drop
    // the banner and the doubled value by itself.
    Wait(kBlessingSeconds + 1);
    EXPECT_FALSE(IsVisible("PopupAdd/ObjEventTop"));
    EXPECT_EQ(MarkupOf("CellSlot0/TextDesc"), "Gold Gain +100%");
    EXPECT_EQ(CountOf("PopupAdd/CellSlot0/BtnAdd") + CountOf("PopupAdd/CellSlot2/BtnAdd"), 2u);
}

// Gold has used up all its starts, the item buff has one left, and the experience buff gets no
// entry, so its slot must stay hidden.
TEST_F(ShopPopupsTest, AnAdBuffWithNoStartsLeftIsOffAndAMissingOneIsNotShown) {
    const int daily = Zun::Define::Int("ad_popup_daily_count");
    for (const char* buff : {"ad_popup_gold_buff", "ad_popup_item_buff"})
        Player().SetAdBuff(static_cast<TYPE_BUFF>(Zun::Define::Int(buff)), daily, 0);
    // Replaces the full count that the loop has just set, which brings the second slot's button
    // back.
    Player().SetAdBuff(static_cast<TYPE_BUFF>(Zun::Define::Int("ad_popup_item_buff")), daily - 1, 0);

    UIHelper::OpenUI<PopupAdd>();
    Wait(0.3);
    // The one argument fills both places: a daily count of 3 would read "(3 / 3)".
    EXPECT_EQ(TextOf("CellSlot0/TextOff"), Format("Activate\n({0} / {0})", daily));
    EXPECT_FALSE(IsVisible("CellSlot0/BtnAdd"));
    EXPECT_TRUE(IsVisible("CellSlot1/BtnAdd"));
    EXPECT_FALSE(IsVisible("PopupAdd/CellSlot2"));
}

// The three rewards are 10, 20 and 30 sapphires, so the choice lies between the 10 and the pair of
// 20 and 30.
TEST_F(ShopPopupsTest, ALevelRewardOffersItsFirstSlotOrAllTheRest) {
    constexpr int kSapphire = ToInt(TYPE_GOODS::SAPPHIRE);
    Zun::SummonLevelData row{.level = 4, .type = ToInt(SHOP_SUMMON::WEAPON)};
    row.reward_type1 = row.reward_type2 = row.reward_type3 = ToInt(TYPE_ITEM::GOODS);
    row.reward_idx1 = row.reward_idx2 = row.reward_idx3 = kSapphire;
    row.reward_count1 = 10, row.reward_count2 = 20, row.reward_count3 = 30;

    UIHelper::OpenUI<PopupSummonLvRewardSelect>();
    Wait(0.3);
    auto& select = *UIHelper::GetUI<PopupSummonLvRewardSelect>();
    row.level_reward_type = ToInt(TYPE_SUMMON_LV_REWARD::CHOICE_ONCE);
    select.Show(row);
    EXPECT_FALSE(IsVisible("ObjSelect02"));
    EXPECT_FALSE(IsVisible("TextChoice"));

    row.level_reward_type = ToInt(TYPE_SUMMON_LV_REWARD::CHOICE_TWICE);
    // The popup is still open from the single choice, so Show must bring back what it hid for that
    // one.
    select.Show(row);
    EXPECT_TRUE(IsVisible("TextChoice"));
    EXPECT_EQ(CountOf("CellItems01_0"), 1u);
    EXPECT_EQ(CountOf("CellItems02_0") + CountOf("CellItems02_1"), 2u);
    EXPECT_EQ(CountOf("CellItems02_2") + CountOf("CellItems02_3"), 0u);
    // Nothing is picked yet, so there is nothing to confirm.
    EXPECT_FALSE(IsUsable("PopupSummonLvRewardSelect/BtnConfirm"));

    Tap("BtnConfirmSelect02");
    EXPECT_TRUE(IsVisible("ObjSelect02On"));
    EXPECT_FALSE(IsVisible("ObjSelect01On"));
    EXPECT_FALSE(IsUsable("BtnConfirmSelect02"));
    Tap("PopupSummonLvRewardSelect/BtnConfirm");
    Wait(0.5);
    // The 20 and the 30 stay two cells, though both are sapphires; merged they would be one cell
    // of 50.
    EXPECT_EQ(CountOf("PopupReward/CellItem"), 2u);
}

using CrossPromotionTest = GameTest;

TEST_F(CrossPromotionTest, AGameOpensEachTimeAndPaysOnlyOnceAndOnlyWhenTheServerAgrees) {
    SignIn();
    const auto& games = Zun::GetTable<Zun::InsideMarketing>().DataList();
    // Stops the test here, as the second game is indexed below.
    ASSERT_GE(games.size(), 2u);
    const int rubies = Player().Ruby.Get();
    Open("PopupZunGames");
    WaitForRequests();

    // Must be set before the tap, whose request is the one to fail. The price stays on the cell
    // afterwards, so the reward can still be earned.
    FailNext("RewardInsideMarketing", "result 1");
    Tap("PopupZunGames/CellItem[1]/BtnCell");
    WaitForRequests();
    EXPECT_TRUE(IsVisible("PopupZunGames/CellItem[1]/ObjPrice"));

    Tap("PopupZunGames/CellItem[0]/BtnCell");
    WaitForRequests();
    Tap("PopupZunGames/CellItem[0]/BtnCell");
    WaitForRequests();
    EXPECT_EQ(Player().Ruby.Get(), rubies + games[0].cnt);
    EXPECT_FALSE(IsVisible("PopupZunGames/CellItem[0]/ObjPrice"));
    // Three taps send two requests: the refused one and the first visit to the other game.
    EXPECT_EQ(std::count(Requests().begin(), Requests().end(), "RewardInsideMarketing"), 2);
    // The links open in tap order, for the refused reward and the repeated visit too.
    EXPECT_THAT(Links(), testing::ElementsAre(games[1].link, games[0].link, games[0].link));
}

}  // namespace
