#include <set>

#include "framework/GameRoot.h"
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
        for (int moves = 0; CurrentStep() == step; ++moves) {
            if (moves == kMostMovesInAStep)
                Fail("Stuck in step {}-{}:\n{}", step.first, step.second, NodeQuery::Tree(Root()));
            Wait(kThinkingSeconds);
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

    WaitForRequests();
    Restart();
    SignIn();
    EXPECT_TRUE(Tutorial().IsFinishTutorial());
}

TEST_F(GuidedTutorialTest, QuittingAtAnyStepStrandsNobody) {
    SignIn({.tutorial = true, .popups = true});
    for (std::set<Position> quitAt; !Tutorial().IsFinishTutorial();) {
        if (quitAt.insert(CurrentStep()).second) {
            Restart();
            SignIn({.popups = true});
        }
        PlayStep();
    }
}

}  // namespace
