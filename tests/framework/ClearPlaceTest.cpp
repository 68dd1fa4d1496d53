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
    const Rect box = ClearPlace::BoxAt(found, kMessageSize);
    EXPECT_TRUE(box.Intersection(At("Title").WorldRect()).IsEmpty());
    EXPECT_EQ(Place().Covered(box), 0);
    // The nearest place: the title's half height and the message's, within one step of the search.
    EXPECT_NEAR(std::abs(found.y - 400), 30 + 40, 8);
}

TEST_F(ClearPlaceTest, WhatTheMessageCoversCountsOnceAndOffTheScreenCountsMore) {
    Show(std::string(kScreen) + kMessage);
    const ClearPlace place = Place();
    // The label on the button adds nothing to the button.
    EXPECT_NEAR(place.Covered(At("Ok").WorldRect()), Area("Ok"), Area("Ok") * 0.1F);
    const Rect offScreen{{-360, 640}, {-260, 740}};
    EXPECT_GT(place.Covered(offScreen), 10 * 100 * 100);
}

TEST_F(ClearPlaceTest, WhatABackdropDimsIsNotKeptClear) {
    Show(std::string(kScreen) + R"(<Node name="Backdrop" blocks="true"/>)" + kMessage);
    EXPECT_EQ(Place().Covered(At("Title").WorldRect()), 0);
}

TEST_F(ClearPlaceTest, APointerMayCoverItsTargetAndWhatHoldsItButNotWhatItWasToldOf) {
    Show(std::string(kScreen) + kMessage);
    ClearPlace place = Place();
    place.Forget(At("Ok/Label"));
    EXPECT_EQ(place.Covered(At("Ok").WorldRect()), 0);
    place.Add(At("Ok").WorldRect());
    EXPECT_GT(place.Covered(At("Ok").WorldRect()), Area("Ok"));
}

}  // namespace
