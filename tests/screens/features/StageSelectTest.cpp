// Where the stage map opens, and what the guide points at on it.

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"
#include "support/TutorialGuide.h"

namespace {

constexpr int kGuideMoves = 200;
constexpr double kGuideThinkingSeconds = 0.5;
/// How far an arrow may stand from what it points at.
constexpr float kArrowReach = 40;

class StageSelectTest : public GameTest {
protected:
    /// Whether all of the node lies inside the list that shows it.
    bool IsInView(std::string_view path) const {
        const Rect list = Find("PopupStage/ScrollList").WorldRect();
        const Rect node = Find(path).WorldRect();
        return node.min.y >= list.min.y && node.max.y <= list.max.y;
    }

    void OpenStages() {
        Tap("BtnStage");
        Wait(0.4);
    }

    void FollowGuideTo(int index, int sequence) {
        const auto isThere = [&] {
            return Player().TutorialIndex.Get() == index && Player().TutorialSequence.Get() == sequence;
        };
        for (int moves = 0; !isThere() && moves < kGuideMoves; ++moves) {
            Wait(kGuideThinkingSeconds);
            if (!isThere()) TutorialGuide::Follow(*this);
        }
        ASSERT_TRUE(isThere()) << "The guide is still at " << Player().TutorialIndex.Get() << "-"
                               << Player().TutorialSequence.Get();
    }
};

TEST_F(StageSelectTest, TheMapOpensAtTheStageBeingPlayed) {
    SetProgress({{"chapter", 1}, {"stage", 14}, {"level", 60}});
    SignIn();
    OpenStages();
    EXPECT_TRUE(IsInView("PopupStage/CellItem[13]"));
    EXPECT_FALSE(IsInView("PopupStage/CellItem[0]"));

    // Another chapter opens at its top.
    Tap("BtnArrowRight");
    Wait(0.2);
    EXPECT_TRUE(IsInView("PopupStage/CellItem[0]"));
}

// The guide shows the map at the stage being played: a player who taps where it points stays there, and is not sent
// back to the first stage.
TEST_F(StageSelectTest, TheGuidesArrowPointsAtTheStageBeingPlayed) {
    SetProgress({{"chapter", 1}, {"stage", 14}, {"level", 30}, {"tutorial", 8}, {"quest", 7}});
    SignIn({.tutorial = true});
    FollowGuideTo(9, 2);
    Wait(1);
    ASSERT_TRUE(IsVisible("PopupStage"));
    EXPECT_TRUE(IsInView("PopupStage/CellItem[13]"));
    const Rect arrow = Find("ObjArrowIndicator/Picture").WorldRect();
    const Rect button = Find("PopupStage/CellItem[13]/BtnSelectStage").WorldRect();
    const Rect reach{button.min - Vec2{kArrowReach, kArrowReach}, button.max + Vec2{kArrowReach, kArrowReach}};
    EXPECT_FALSE(reach.Intersection(arrow).IsEmpty())
        << "The arrow stands at " << arrow.Center().x << ", " << arrow.Center().y;

    TapAt(button.Center());
    FollowGuideTo(9, 4);
    WaitForRequests();
    EXPECT_EQ(Player().BattleStage.Get(), 14);
}

TEST_F(StageSelectTest, TheTopNamesTheNextStageOnlyOnceItsBarHasEmptied) {
    SignIn();
    const auto read = [this](std::string_view path) { return IsVisible(path) ? TextOf(path) : "hidden"; };
    std::vector<std::string> seen;
    WaitUntil(
        [&] {
            const std::string shown = read("HUDMain/TextTitleStage") + " " + read("TextBarNormalStagePercent");
            if (seen.empty() || seen.back() != shown) seen.push_back(shown);
            return Player().BattleStage.Get() == 2 && read("TextBarNormalStagePercent") == "0%";
        },
        "the second stage", 120);
    EXPECT_THAT(seen, testing::Not(testing::Contains("Stage 1-2 100%")));
}

}  // namespace
