#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/text/Label.h"
#include "engine/ui/UiFixture.h"
#include "framework/screens/ClearPlace.h"

namespace {

/// A title and a button with its label, drawn beneath a message that would rather stand on the title.
constexpr const char* kScreen = R"(
<Node name="Beneath">
  <Label name="Title" literal="Title" size="400 60" y="400"/>
  <Button name="Ok" style="primary" literal="OK" size="300 100" y="-200"/>
</Node>
)";
constexpr const char* kMessage = R"(<Node name="Message" size="600 80" y="400"/>)";
constexpr Vec2 kMessageSize{600, 80};

class ClearPlaceTest : public UiFixture {
protected:
    ClearPlace Place() const { return ClearPlace::Beneath(At("Message")); }
    float Area(std::string_view path) const { return At(path).WorldRect().Width() * At(path).WorldRect().Height(); }
};

TEST_F(ClearPlaceTest, AMessageMovesJustClearOfATextItWouldCover) {
    Show(std::string(kScreen) + kMessage);
    const Vec2 found = Place().Nearest(At("Message").WorldRect().Center(), kMessageSize);
    EXPECT_EQ(Place().Covered(ClearPlace::BoxAt(found, kMessageSize)), 0);
    // Off the letters, which are lower than their label, and no further than a step of the search beyond them.
    const float moved = std::abs(found.y - 400);
    EXPECT_GT(moved, kMessageSize.y / 2);
    EXPECT_LE(moved, 30 + kMessageSize.y / 2 + 8);
}

TEST_F(ClearPlaceTest, AMessageNarrowerThanTheScreenMovesAsideWhenNoHeightIsClear) {
    // The right half is watched from top to bottom, as the side buttons and a page's values may be.
    Show(R"(<Node>
              <Node name="Side" class="Watched" size="360 1280" x="180"/>
              <Node name="Message" size="300 80"/>
            </Node>)");
    constexpr Vec2 kNarrow{300, 80};
    const Vec2 found = Place().Nearest({0, 0}, kNarrow);
    const Rect box = ClearPlace::BoxAt(found, kNarrow);
    EXPECT_EQ(Place().Covered(box), 0);
    EXPECT_EQ(found.y, 0) << "at the height it would rather stand at";
    EXPECT_TRUE(kScreenRect.Contains(box.min) && kScreenRect.Contains(box.max));
}

TEST_F(ClearPlaceTest, AMessageFindsRoomAsideNarrowerThanTheStepsItLooksAtFirst) {
    // At this height the only room lies between two watched blocks, some 14 units wide for the centre of the message.
    Show(R"(<Node>
              <Node name="Left" class="Watched" size="50 600" x="-335"/>
              <Node name="Right" class="Watched" size="360 600" x="180"/>
              <Node name="Message" size="300 80"/>
            </Node>)");
    constexpr Vec2 kNarrow{300, 80};
    const Vec2 found = Place().Nearest({0, 0}, kNarrow);
    EXPECT_EQ(Place().Covered(ClearPlace::BoxAt(found, kNarrow)), 0) << "at " << found.x;
    EXPECT_EQ(found.y, 0) << "at the height it would rather stand at";
}

TEST_F(ClearPlaceTest, AMessageFindsRoomNoLargerThanItselfOffTheStepsOfTheSearch) {
    // Between the rows of a list the only room is a unit wider than the message, with no more than a touch at each
    // side, and two units taller, at a height and a place across that no step from where it would stand meets.
    Show(R"(<Node>
              <Node name="LeftLow" class="Watched" size="179 640" x="-270.5" y="-320"/>
              <Node name="LeftHigh" class="Watched" size="179 640" x="-270.5" y="320"/>
              <Node name="RightLow" class="Watched" size="244 640" x="238" y="-320"/>
              <Node name="RightHigh" class="Watched" size="244 640" x="238" y="320"/>
              <Node name="Below" class="Watched" size="297 741" x="-32.5" y="-269.5"/>
              <Node name="Above" class="Watched" size="297 461" x="-32.5" y="409.5"/>
              <Node name="Message" size="300 80"/>
            </Node>)");
    constexpr Vec2 kNarrow{300, 80};
    const Vec2 found = Place().Nearest({5, 0}, kNarrow);
    EXPECT_EQ(Place().Covered(ClearPlace::BoxAt(found, kNarrow)), 0) << "at " << found.x << " " << found.y;
}

TEST_F(ClearPlaceTest, WhatTheMessageCoversCountsOnceAndOffTheScreenCountsMore) {
    Show(std::string(kScreen) + kMessage);
    const ClearPlace place = Place();
    // The button's word weighs more than the button, and where they overlap only the word counts.
    const Rect word = At("Ok/Label").WorldRect().Intersection(At("Ok").WorldRect());
    EXPECT_GT(place.Covered(At("Ok").WorldRect()), Area("Ok"));
    EXPECT_LT(place.Covered(At("Ok").WorldRect()), place.Covered(word) + Area("Ok"));
    const Rect offScreen{{-360, 640}, {-260, 740}};
    EXPECT_GT(place.Covered(offScreen), 10 * 100 * 100);
}

TEST_F(ClearPlaceTest, WhatThePlayerWatchesWeighsFarMoreThanAPlainTextAndCountsWhole) {
    Show(R"(<Node>
              <Node name="Counts" class="Watched" size="340 90" y="-100">
                <Label name="Gold" literal="1,675" size="160 40" x="80"/>
              </Node>
              <Label name="Title" literal="Gold" size="160 40" x="80" y="-400"/>
            </Node>)" +
         std::string(kMessage));
    const ClearPlace place = Place();
    EXPECT_GT(place.Covered(At("Gold").WorldRect()), 10 * place.Covered(At("Title").WorldRect()));
    const Rect counts = At("Counts").WorldRect();
    const Rect besideTheText{counts.min, {counts.Center().x - 10, counts.max.y}};
    EXPECT_GT(place.Covered(besideTheText), 10 * Area("Gold"));
}

TEST_F(ClearPlaceTest, ATextIsKeptClearHoweverLargeButALargeControlIsNot) {
    std::string table;
    for (int row = 0; row < 12; ++row) table += "Lv. 101 - 175  :  160,000 gold\n";
    // The panel lies behind the table, as a page's ground does: one in front would hide it.
    Show(R"(<Node><Button name="Panel" size="700 600"/>
            <Label name="Table" font="40" wrap="true" size="700 600" literal=")" +
         table + R"("/></Node>)" + kMessage);
    EXPECT_GT(Place().Covered(At("Table").WorldRect()), 0.4F * Area("Table"));
    ClearPlace place = Place();
    place.Forget(At("Table"));
    EXPECT_EQ(place.Covered(At("Panel").WorldRect()), 0);
}

TEST_F(ClearPlaceTest, AControlIsKeptClearOfThroughItsOwnGroundAndAPointerKeepsOffItAsOffWhatIsWatched) {
    Show(R"(<Node><Button name="Tab" size="160 64" y="-300"><Image name="Ground" color="shade" size="160 64"/></Button>
            </Node>)" +
         std::string(kMessage));
    ClearPlace place = Place();
    const float plain = place.Covered(At("Tab").WorldRect());
    EXPECT_NEAR(plain, Area("Tab"), 1) << "counted whole, once";
    place.WatchControls();
    EXPECT_GT(place.Covered(At("Tab").WorldRect()), 10 * plain);
}

TEST_F(ClearPlaceTest, BeneathADimmingBackdropOnlyWhatIsWatchedIsKeptClearAndBeneathAnOpaqueOneNothing) {
    const std::string counts = R"(<Label name="Count" class="Watched" literal="1,675" size="160 40" y="-400"/>)";
    Show(std::string(kScreen) + counts + R"(<Image name="Backdrop" color="shade 0.6" blocks="true"/>)" + kMessage);
    EXPECT_EQ(Place().Covered(At("Title").WorldRect()), 0);
    EXPECT_GT(Place().Covered(At("Count").WorldRect()), 0);
    Show(std::string(kScreen) + counts + R"(<Image name="Backdrop" color="shade" blocks="true"/>)" + kMessage);
    EXPECT_EQ(Place().Covered(At("Count").WorldRect()), 0);
}

TEST_F(ClearPlaceTest, ANumberATimeAndTheWordOfAButtonWeighAsMuchAsWhatIsWatched) {
    Show(R"(<Node>
              <Label name="Word" literal="Attack" size="160 40" y="-300"/>
              <Label name="Number" literal="1,675" size="160 40" y="-200"/>
              <Label name="Time" literal="17:59" size="160 40" y="-100"/>
              <Button name="Buy" literal="Buy" size="200 80" y="100"/>
              <Label name="Watched" class="Watched" literal="Gold" size="160 40" y="200"/>
            </Node>)" +
         std::string(kMessage));
    const ClearPlace place = Place();
    const auto letters = [&](std::string_view path) { return place.Covered(At(path).WorldRect()); };
    for (const char* path : {"Number", "Time", "Buy/Label", "Watched"})
        EXPECT_GT(letters(path), 10 * letters("Word")) << path;
}

TEST_F(ClearPlaceTest, AFigureFittedIntoItsFrameIsKeptClearWhereItIsDrawnThere) {
    // The figure at rest is far larger than the frame that it is drawn into, as the hero on its page is.
    Show(R"(<Node><Skeleton name="Figure" data="1_SkeletonData" size="16 16" x="-200" y="-300"/></Node>)" +
         std::string(kMessage));
    for (int frame = 0; frame < 10 && !Get<Skeleton>("Figure").HasData(); ++frame) Step();
    const Rect frame = At("Figure").WorldRect();
    const Rect resting = At("Figure").WorldTransform().Apply(Get<Skeleton>("Figure").Bounds());
    ASSERT_GT(resting.Height(), 2 * frame.Height());
    const ClearPlace place = Place();
    EXPECT_GT(place.Covered(frame), 0.25F * Area("Figure"));
    const Rect belowTheFrame{{resting.min.x, resting.min.y}, {resting.max.x, frame.min.y - 1}};
    const Rect aboveTheFrame{{resting.min.x, frame.max.y + 1}, {resting.max.x, resting.max.y}};
    for (const Rect& beside : {belowTheFrame, aboveTheFrame}) {
        if (beside.IsEmpty()) continue;
        EXPECT_EQ(place.Covered(beside), 0);
    }
}

TEST_F(ClearPlaceTest, APointerMayCoverItsTargetAndWhatHoldsItButNotWhatItWasToldOf) {
    Show(std::string(kScreen) + kMessage);
    ClearPlace place = Place();
    place.Forget(At("Ok/Label"));
    EXPECT_EQ(place.Covered(At("Ok").WorldRect()), 0);
    place.Add(At("Ok").WorldRect());
    EXPECT_GT(place.Covered(At("Ok").WorldRect()), Area("Ok"));
}

TEST_F(ClearPlaceTest, AFigureFittedIntoItsPlaceIsKeptClearOfWhereItIsDrawn) {
    // The hero on its page: a figure drawn several times larger than it stands at rest.
    Show(R"(<Skeleton name="Hero" size="300 300" x="100" y="-300" data="1_SkeletonData" skin="basic"/>)" +
         std::string(kMessage));
    WaitUntil([&] { return Get<Skeleton>("Hero").HasData(); }, "the figure");
    const Rect resting = At("Hero").WorldTransform().Apply(Get<Skeleton>("Hero").Bounds());
    const Rect feet =
        ClearPlace::BoxAt({At("Hero").WorldRect().Center().x, At("Hero").WorldRect().min.y + 30}, {20, 20});
    ASSERT_TRUE(resting.Intersection(feet).IsEmpty()) << "the figure at rest stands clear of the place looked at";
    EXPECT_GT(Place().Covered(feet), 0) << "where its feet are drawn";
}

TEST_F(ClearPlaceTest, TheNumbersOfTheBlowsAFigureOfTheFieldTakesAreKeptClearOfWhereTheirLettersStand) {
    Show(kMessage);
    // A damage number's node has no size: its letters stand around it.
    Node& figure = Root().AddChild("Hero");
    Node& number = figure.AddChild("TextDamage");
    Label& letters = number.AddComponent<Label>();
    letters.SetText("1,234");
    figure.AddComponent<WatchedOnTheField>();
    Step();
    const Rect drawn = Camera::World().ToScreen().Apply(number.WorldTransform().Apply(letters.LetterBox()));
    ASSERT_FALSE(drawn.IsEmpty());
    EXPECT_GT(Place().Covered(drawn), 0);
}

}  // namespace

TEST_F(ClearPlaceTest, AMessageAskingAgainLooksAfreshOnceWhatLiesBeneathHasMovedOrItsSizeHasChanged) {
    Show(std::string(kScreen) + kMessage);
    const Vec2 preferred = At("Message").WorldRect().Center();
    const Vec2 before = Place().Nearest(preferred, kMessageSize);
    // The title moves onto the place found for the message, then the message grows where it stands: each time the
    // answer found before would now cover something.
    At("Title").SetWorldPosition(before);
    const Vec2 afterMoving = Place().Nearest(preferred, kMessageSize);
    EXPECT_EQ(Place().Covered(ClearPlace::BoxAt(afterMoving, kMessageSize)), 0) << "at " << afterMoving.y;
    constexpr Vec2 kTaller{600, 400};
    const Vec2 afterGrowing = Place().Nearest(preferred, kTaller);
    EXPECT_EQ(Place().Covered(ClearPlace::BoxAt(afterGrowing, kTaller)), 0) << "at " << afterGrowing.y;
    // Asked once more with nothing changed, it answers as before.
    EXPECT_EQ(Place().Nearest(preferred, kTaller), afterGrowing);
}

TEST_F(ClearPlaceTest, WhenNoPlaceIsClearAMessageFindsTheHeightWhereItCoversLeastThoughItCoversMuchAtTheSides) {
    // Watched strips down both sides: at any height a message this wide covers one or the other, but for a gap in the
    // right strip, where it may stand so far right that it covers only a little of the left one.
    Show(R"(<Node>
              <Node name="Left" class="Watched" size="130 1280" x="-295"/>
              <Node name="RightBelow" class="Watched" size="110 740" x="305" y="-270"/>
              <Node name="RightAbove" class="Watched" size="110 440" x="305" y="420"/>
              <Node name="Message" size="600 80" y="-300"/>
            </Node>)");
    constexpr Vec2 kWide{600, 80};
    const Vec2 found = Place().Nearest({0, -300}, kWide);
    EXPECT_GE(found.y, 140) << "in the gap";
    EXPECT_LE(found.y, 160) << "in the gap";
    EXPECT_LT(Place().Covered(ClearPlace::BoxAt(found, kWide)),
              Place().Covered(ClearPlace::BoxAt({0, -300}, kWide)) / 4);
}

TEST_F(ClearPlaceTest, AGaugeIsKeptClearOfButTheSlicedGroundOfAPanelIsNot) {
    // A gauge's track and fill are sliced at their rounded ends alone, to stretch along the bar; a panel's ground is
    // sliced all round, and a banner's band only stretches between ends that fade out. The message would rather stand
    // on the gauge.
    Show(R"(<Node>
              <Node name="Panel" sprite="ui/panel" size="600 260" y="-300"/>
              <Image name="Band" sprite="ui/band" stretch="true" size="600 48"/>
              <Bar name="Gauge" size="330 32" y="400"/>
            </Node>)" +
         std::string(kMessage));
    const Vec2 found = Place().Nearest({0, 400}, kMessageSize);
    EXPECT_EQ(Place().Covered(ClearPlace::BoxAt(found, kMessageSize)), 0) << "at " << found.y;
    EXPECT_GT(std::abs(found.y - 400), kMessageSize.y / 2) << "off the gauge";
    EXPECT_NEAR(Place().Covered(At("Gauge").WorldRect()), Area("Gauge"), 1);
    EXPECT_EQ(Place().Covered(At("Panel").WorldRect()), 0);
    EXPECT_EQ(Place().Covered(At("Band").WorldRect()), 0);
}
