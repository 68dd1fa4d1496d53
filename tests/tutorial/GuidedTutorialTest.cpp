#include <set>

#include "engine/ui/ScrollView.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"
#include "tutorial/TutorialNavigatorElement.h"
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
            if (CurrentStep() == step) Move();
        }
    }

private:
    void Move() {
        if (IsVisible("ObjTouchCatcher")) return TapAt({});
        for (const TutorialNavigatorElement* arrow : std::vector(Tutorial().CurrentArrowTrackers)) {
            if (IsVisible("PopupTutorial") && arrow->ShowsArrow() && Follow(*arrow)) return;
        }
        CloseAPopup();
    }

    bool Follow(const TutorialNavigatorElement& arrow) {
        if (!arrow.IsInsideViewport()) {
            arrow.Target->GetComponentInParent<ScrollView>()->ScrollTo(*arrow.Target);
            return true;
        }
        const auto point = NodeQuery::ReachablePoint(*arrow.Target);
        if (point) TapAt(*point);
        return point.has_value();
    }

    void CloseAPopup() {
        for (const Node* button : NodeQuery::FindVisible("UITrans/BtnClose")) {
            if (const auto point = NodeQuery::ReachablePoint(*button)) return TapAt(*point);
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
