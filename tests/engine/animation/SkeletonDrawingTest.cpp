/*
 * Draws a skeleton of two coloured boxes side by side and checks single pixels of the captured
 * window after each change to the component.
 */
#include "engine/animation/Skeleton.h"
#include "engine/core/Value.h"
#include "support/HarnessTest.h"

namespace {

using SkeletonDrawingTest = EngineTest;

TEST_F(SkeletonDrawingTest, FitsItsNodeFlipsAndFills) {
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kGreen{0, 255, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    SetWindowSize({72, 128});
    Node& node = Ui().AddChild("Flag");
    node.SetSize({600, 600});
    auto& flag = node.AddComponent<Skeleton>();
    flag.SetData(SkeletonData::Parse("flag", Value::FromJson(R"({
        "bones": [{"name": "root"}], "slots": [{"name": "left", "bone": "root"}, {"name": "right", "bone": "root"}],
        "skins": {"basic": {"parts": {"left": {"color": "#FF0000", "box": [0, 0, 1, 1]},
                                      "right": {"color": "#0000FF", "box": [1, 0, 2, 1]}}}}})")));
    // Captures anew on each call, so it sees the changes made since the last one.
    const auto leftEnd = [&] { return Capture().At(8, 64); };

    EXPECT_EQ(leftEnd(), kRed);
    // The skeleton is 2 wide and 1 high, so in a square node it fills the width and half the
    // height. Row 44 lies above it; a drawing stretched to the node would be red there.
    EXPECT_NE(Capture().At(8, 44), kRed);
    flag.SetFlipX(true);
    EXPECT_EQ(leftEnd(), kBlue);
    flag.SetFillColor(Color::Rgb(0x00FF00));
    flag.SetFillPhase(1);
    // Phase 1 replaces the part's own colour entirely: no blue is left in the green.
    EXPECT_EQ(leftEnd(), kGreen);
}

}  // namespace
