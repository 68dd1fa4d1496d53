/*
 * Plays the trade event's board with plenty of bread granted up front: one test spins until a
 * bonus can be claimed, the other closes the popups in mid-spin, and both watch the lock that a
 * spin puts on the screens.
 */
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"

namespace {

constexpr int kBread = 9;

class TradeEventTest : public GameTest {
protected:
    void OpenBoard() {
        Grant(Config::TYPE_ITEM::ITEM, kBread, 100'000);
        SignIn();
        Tap("BtnBurgerqueen");
        Wait(0.5);
    }
    static Zun::UISystem& Screens() { return GameRoot::Instance().UISystem(); }
    auto Board() { return Player().GetBurgerQueenData(Config::TYPE_BURGERQUEEN::TYPE_1); }
};

TEST_F(TradeEventTest, SpinsFillTheBoardUntilABonusCanBeClaimed) {
    OpenBoard();
    Tap("BtnTrade");
    Wait(0.2);
    EXPECT_TRUE(Screens().IsLocked());
    Wait(5);
    EXPECT_EQ(Board()->RewardList.size(), 1);

    // The lock must lift before the next tap, or the spin would not start.
    while (Board()->BonusCount < 3) {
        Tap("BtnTrade");
        WaitForRequests();
        while (Screens().IsLocked()) Step(0.3);
    }
    Tap("ObjCell/CellItem");
    WaitFor("PopupReward");
    EXPECT_EQ(Board()->BonusList, std::vector{3});
}

TEST_F(TradeEventTest, ClosingMidSpinUnlocksTheScreen) {
    OpenBoard();
    Tap("BtnTrade");
    Wait(1);
    Screens().ClosePopupAll();
    EXPECT_FALSE(Screens().IsLocked());
}

}  // namespace
