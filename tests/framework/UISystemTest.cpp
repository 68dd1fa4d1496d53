/*
 * Checks how the UI system opens, stacks, covers and closes popups, using real ones in a test
 * scene. The stack decides which popup is on top and what the back button closes, while the canvas
 * sorting order decides what is drawn in front. Callbacks write words into a shared list, so the
 * tests can check both that a popup closed and in which order. Opening and hiding take time, so
 * most tests wait between steps.
 */
#include <gmock/gmock.h>

#include "engine/render/Canvas.h"
#include "framework/popups/PopupAlert.h"
#include "framework/popups/PopupToastMessage.h"
#include "screens/main/pages/link/PopupAttribute.h"
#include "screens/shop/promotion/PopupCoupon.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;

namespace {

/// Long enough for any show or hide animation.
constexpr double kSettle = 0.5;
/// More than the pieces of the largest HUD screen.
constexpr int kMostHudFrames = 30;

class UISystemTest : public ScreenTest {
protected:
    Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    /// Opens the popup on top of the others. Its closing is noted as `word`.
    template <class Popup>
    Zun::UIBase* Open(std::string word) {
        // The first argument would be the callback for the opening, and the second runs when the
        // popup closes.
        Screens().OpenUI<Popup>(nullptr, Note(std::move(word)));
        Wait(kSettle);
        return Screens().GetUI<Popup>();
    }

    static int OrderOf(const Zun::UIBase* popup) { return popup->GetCanvas().SortingOrder(); }

    std::vector<std::string> notes;
};

TEST_F(UISystemTest, AnAlertRunsItsCallbackOnlyOnConfirm) {
    // Each round notes the name of the button it taps, so the single BtnConfirm at the end proves
    // that cancelling closed the alert without running the callback.
    for (const char* button : {"BtnCancel", "BtnConfirm"}) {
        UIHelper::Confirm("Title", "Sure?", Note(button));
        Wait(kSettle);
        Tap(button);
        Wait(kSettle);
        EXPECT_FALSE(IsVisible("PopupAlert"));
    }
    EXPECT_THAT(notes, ElementsAre("BtnConfirm"));
}

TEST_F(UISystemTest, AScreenReopenedWhileItHidesStaysOpen) {
    // The confirm callback opens the same popup that is just closing. The end of the first hide
    // must not take the second message away.
    UIHelper::Alert("", "first", [] { UIHelper::Alert("", "second"); });
    Wait(kSettle);
    Tap("BtnConfirm");
    Wait(kSettle);
    EXPECT_EQ(TextOf("PopupAlert/TextDesc"), "second");

    // The same case from the close callback: the first tap closes the alert and reopens it with a
    // new callback, so one popup is still open. The second tap closes it for good.
    Screens().OpenUI<PopupAlert>(nullptr, [this] { Screens().OpenUI<PopupAlert>(nullptr, Note("closed")); });
    Tap("BtnConfirm");
    Wait(kSettle);
    EXPECT_EQ(Screens().GetOpenPopupCount(), 1);
    Tap("BtnConfirm");
    Wait(kSettle);
    EXPECT_THAT(notes, ElementsAre("closed"));
    EXPECT_EQ(Screens().GetOpenPopupCount(), 0);
}

TEST_F(UISystemTest, APopupClosedBelowTheTopTakesOnlyItsOwnPlaceWithIt) {
    Open<PopupAlert>("alert");
    Zun::UIBase* coupon = Open<PopupCoupon>("coupon");
    Screens().CloseUI<PopupAlert>();
    EXPECT_EQ(Screens().GetOpenPopupCount(), 1);
    EXPECT_EQ(Screens().GetOpenPopupLastUI(), coupon);

    // A popup has gone from below the coupon, so the number of open popups is smaller than when
    // the coupon opened. The newcomer must still be drawn above it.
    EXPECT_GT(OrderOf(Open<PopupAttribute>("elements")), OrderOf(coupon));
    Screens().ClosePopupBackBtn();
    Screens().ClosePopupBackBtn();
    EXPECT_THAT(notes, ElementsAre("alert", "elements", "coupon"));
}

TEST_F(UISystemTest, AReopenedPopupComesToTheFrontAndIsStackedOnce) {
    Open<PopupAlert>("first open");
    Zun::UIBase* coupon = Open<PopupCoupon>("coupon");
    // The coupon now covers the alert, so the tap cannot reach its button.
    EXPECT_ANY_THROW(Tap("PopupAlert/BtnConfirm"));

    // Opening the alert again moves it up instead of stacking it twice, and the new close callback
    // replaces the old one. That is why "first open" is never noted.
    Open<PopupAlert>("second open");
    EXPECT_EQ(Screens().GetOpenPopupCount(), 2);
    Tap("PopupAlert/BtnConfirm");
    EXPECT_EQ(Screens().GetOpenPopupLastUI(), coupon);
    EXPECT_THAT(notes, ElementsAre("second open"));
}

TEST_F(UISystemTest, ThePopupThatACloseAllSparesLeavesTheStackButStaysBelowLaterOnes) {
    Open<PopupAlert>("alert");
    Zun::UIBase* coupon = Open<PopupCoupon>("coupon");
    Open<PopupAttribute>("elements");
    // Closes from the top down. The coupon stays visible but no longer counts as an open popup.
    Screens().CloseAllWithoutSpecificPopup<PopupCoupon>();
    EXPECT_THAT(notes, ElementsAre("elements", "alert"));
    EXPECT_TRUE(coupon->IsShown());
    EXPECT_EQ(Screens().GetOpenPopupCount(), 0);

    Zun::UIBase* alert = Open<PopupAlert>("alert");
    EXPECT_GT(OrderOf(alert), OrderOf(coupon));
    // The coupon is not on the stack any more, so hiding it must not remove the alert that is.
    coupon->Hide();
    EXPECT_EQ(Screens().GetOpenPopupLastUI(), alert);
}

TEST_F(UISystemTest, ACloseAllAlsoClosesWhatItsCallbacksOpen) {
    Zun::UIBase* coupon = Open<PopupCoupon>("coupon");
    Open<PopupAlert>("alert");
    // This hook runs in addition to the close callback given to Open, so both "coupon" and
    // "follow-up" are noted. The alert it opens appears while everything is being closed, and the
    // same call has to close it too.
    coupon->OnUIHideAnother = [this] { Screens().OpenUI<PopupAlert>(nullptr, Note("follow-up")); };
    Screens().ClosePopupAll();
    Wait(kSettle);
    EXPECT_THAT(notes, ElementsAre("alert", "coupon", "follow-up"));
    EXPECT_THAT(Screens().GetOpendedUI(), testing::IsEmpty());
}

// Requests made during the load wait and then run in order. The second request to open the same
// popup is dropped, and a plain GetUI returns null until the load is done.
TEST_F(UISystemTest, RequestsDuringAPreloadRunOnceItHasLoaded) {
    Screens().PreLoadUI<PopupAlert>();
    Screens().GetUI<PopupAlert>([&](PopupAlert&) { notes.push_back("got"); });
    Screens().OpenUI<PopupAlert>([&](PopupAlert&) { notes.push_back("opened"); });
    Screens().OpenUI<PopupAlert>([&](PopupAlert&) { notes.push_back("opened twice"); });
    EXPECT_EQ(Screens().GetUI<PopupAlert>(), nullptr);
    Step();
    EXPECT_THAT(notes, ElementsAre("got", "opened"));
}

TEST_F(UISystemTest, ANewToastReplacesTheOldAndStartsItsTimeAgain) {
    UIHelper::Toast("one");
    // The first toast is 3 seconds old at the next check, but the second only 1.5, so the text is
    // still there. One second later it is gone.
    Wait(1.5);
    UIHelper::Toast("two");
    Wait(1.5);
    EXPECT_EQ(TextOf("PopupToastMessage"), "two");
    Wait(1);
    EXPECT_FALSE(IsVisible("PopupToastMessage"));
}

TEST_F(UISystemTest, TheLockSwallowsTaps) {
    UIHelper::Alert("", "locked");
    Wait(kSettle);
    Screens().LockScreen(true);
    // Tap throws when it cannot reach its target, here because of the lock.
    EXPECT_ANY_THROW(Tap("BtnConfirm"));
}

TEST_F(UISystemTest, EveryRegisteredScreenIsBuiltWithoutAnError) {
    for (const auto& screen : Zun::ScreenRegistry::All()) {
        SCOPED_TRACE(screen.className);
        Screens().PreLoadUI(*screen.type);
        // One step is enough for screens outside the HUD.
        Step();
        // A HUD screen is built over a few frames, and started in the frame after its last piece.
        for (int frame = 0; screen.attribute.Hud && frame < kMostHudFrames && !Screens().GetUI(*screen.type); ++frame)
            Step();
        EXPECT_NE(Screens().GetUI(*screen.type), nullptr);
    }
}

}  // namespace
