/*
 * Plays the tutorial from sign-in to its end by following the on-screen guide, one step at a time.
 * PlayStep repeats wait-and-follow until the player's saved index and sequence change, and the
 * tests wrap it in restarts and a change of day. Time here is the game's clock, so the waits
 * decide what has happened before each check.
 */
#include <set>

#include "engine/core/DateTime.h"
#include "framework/GameRoot.h"
#include "framework/TimeSystem.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"
#include "support/TutorialGuide.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

/// A new player who does nothing but what the guide shows, and closes whatever popup is in the way.
class GuidedTutorialTest : public GameTest {
protected:
    using Position = std::pair<int, int>;

    static constexpr double kThinkingSeconds = 0.7;
    static constexpr int kMostMovesInAStep = 80;

    static ZunTutorialSystem& Tutorial() { return GameRoot::Instance().TutorialSystem(); }
    Position CurrentStep() { return {Player().TutorialIndex.Get(), Player().TutorialSequence.Get()}; }

    void PlayStep() {
        const Position step = CurrentStep();
        // The loop ends when the position differs from the one on entry. After 80 moves without a
        // change, some 56 seconds of thinking time, the test fails with the node tree.
        for (int moves = 0; CurrentStep() == step; ++moves) {
            if (moves == kMostMovesInAStep)
                Fail("Stuck in step {}-{}:\n{}", step.first, step.second, NodeQuery::Tree(Root()));
            Wait(kThinkingSeconds);
            // The step can advance during the wait itself, and a move made then would belong to
            // the next step.
            if (CurrentStep() == step) TutorialGuide::Follow(*this);
        }
    }
};

TEST_F(GuidedTutorialTest, TheArrowsLeadANewAccountToTheEnd) {
    SignIn({.tutorial = true, .popups = true});
    while (!Tutorial().IsFinishTutorial()) PlayStep();
    Step();
    EXPECT_FALSE(IsVisible("PopupTutorial"));
    EXPECT_EQ(Player().LinkSlot[0].Get(), 41201);

    // Pending requests finish before the restart, so the second sign-in tests stored progress.
    WaitForRequests();
    Restart();
    SignIn();
    EXPECT_TRUE(Tutorial().IsFinishTutorial());
}

TEST_F(GuidedTutorialTest, QuittingAtAnyStepStrandsNobody) {
    SignIn({.tutorial = true, .popups = true});
    for (std::set<Position> quitAt; !Tutorial().IsFinishTutorial();) {
        // Only the first visit to a position restarts the game. If signing in resumes at an
        // earlier step, that step is played on without another restart, so the loop cannot circle
        // for ever.
        if (quitAt.insert(CurrentStep()).second) {
            Restart();
            SignIn({.popups = true});
        }
        PlayStep();
    }
}

TEST_F(GuidedTutorialTest, AStepThatWouldCloseEveryPopupWaitsForTheNewDaysGifts) {
    const DateTime newDay(2026, 3, 4, 6);
    // The clock starts at 05:56 local time, leaving four minutes to reach step 4-3 before the day
    // turns at 06:00.
    SetUtcNow(DateTime(2026, 3, 4, 5, 56).ToUniversalTime());
    SetProgress({{"tutorial", 4}, {"quest", 3}});
    SignIn({.tutorial = true});
    while (CurrentStep() != Position{4, 3}) PlayStep();
    ASSERT_LT(TimeSystem::GetCurTime(), newDay) << "The guide must stand at its summon step when the day turns";

    // The next step brings the player back to the bare main screen, and the day's gifts arrive before it.
    WaitUntil([this] { return IsVisible("PopupAttendanceFirst"); }, "the new day's gifts", 300);
    Wait(1);
    // This tap must neither close the gifts nor bring up the guide's bubble, which appears only
    // once the popups are closed.
    TapAt({});
    Wait(3);
    EXPECT_TRUE(IsVisible("PopupAttendanceFirst"));
    EXPECT_FALSE(IsVisible("ObjSpeechBubble"));

    CloseOpeningPopups();
    WaitFor("ObjSpeechBubble");
    EXPECT_EQ(CurrentStep(), (Position{4, 4}));
}

}  // namespace
