#include <gmock/gmock.h>

#include "engine/render/Canvas.h"
#include "framework/popups/PopupAlert.h"
#include "framework/popups/PopupToastMessage.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;

namespace {

/// Long enough for any show or hide animation.
constexpr double kSettle = 0.5;

class UISystemTest : public ScreenTest {
protected:
    Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    std::vector<std::string> notes;
};

TEST_F(UISystemTest, AnAlertRunsItsCallbackOnlyOnConfirm) {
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
    UIHelper::Alert("", "first", [] { UIHelper::Alert("", "second"); });
    Wait(kSettle);
    Tap("BtnConfirm");
    Wait(kSettle);
    EXPECT_EQ(TextOf("PopupAlert/TextDesc"), "second");

    Screens().OpenUI<PopupAlert>(nullptr, [this] { Screens().OpenUI<PopupAlert>(nullptr, Note("closed")); });
    Tap("BtnConfirm");
    Wait(kSettle);
    EXPECT_EQ(Screens().GetOpenPopupCount(), 1);
    Tap("BtnConfirm");
    Wait(kSettle);
    EXPECT_THAT(notes, ElementsAre("closed"));
    EXPECT_EQ(Screens().GetOpenPopupCount(), 0);
}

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
    EXPECT_ANY_THROW(Tap("BtnConfirm"));
}

TEST_F(UISystemTest, EveryRegisteredScreenIsBuiltWithoutAnError) {
    for (const auto& screen : Zun::ScreenRegistry::All()) {
        SCOPED_TRACE(screen.className);
        Screens().PreLoadUI(*screen.type);
        Step();
        EXPECT_NE(Screens().GetUI(*screen.type), nullptr);
    }
}

}  // namespace
