/*
 * Places targets in a scene, lets time pass and reads the outcome from the world camera, which the
 * rig moves and zooms. Travel is compared within a tolerance, but rest is compared exactly.
 */
#include "engine/render/CameraRig.h"

#include "engine/render/Camera.h"
#include "support/HarnessTest.h"

namespace {

class CameraRigTest : public EngineTest {
protected:
    Node& Follow(Vec2 position) {
        Node& target = Root().AddChild("Target");
        target.SetLocalPosition(position);
        rig_.AddTarget(target);
        return target;
    }

    CameraRig& rig_ = Root().AddChild("Camera").AddComponent<CameraRig>();
    const Camera& camera_ = Camera::World();
};

TEST_F(CameraRigTest, FollowsItsTargetAsFarAsTheRoomAllows) {
    Follow({100, 900});
    rig_.SetRoom({{-500, -500}, {500, 500}});
    Wait(3);
    // The target at y 900 lies above the room, so the view stops with its upper edge on the room's
    // top, 500, while x still centres on 100.
    EXPECT_NEAR(camera_.WorldToScreenPoint({100, 500}).x, 0, 0.1f);
    EXPECT_NEAR(camera_.WorldToScreenPoint({100, 500}).y, kScreenRect.max.y, 0.1f);
}

// Easing ever closer, it would move by a sliver of a pixel in every frame, and no frame would look as the last.
TEST_F(CameraRigTest, ComesToRestOnAStillTargetAndThenStaysPut) {
    const Vec2 target{30, -10};
    Follow(target);
    Wait(1.2);
    // Exact on purpose: a tolerance would also pass a camera that is still creeping closer.
    EXPECT_EQ(camera_.position, target);
    Step();
    EXPECT_EQ(camera_.position, target);
}

TEST_F(CameraRigTest, KeepsSeveralTargetsInViewUntilOneIsDestroyed) {
    Follow({-300, 0});
    Node& far = Follow({300, 50});
    Wait(3);
    EXPECT_TRUE(camera_.View().Contains({-300, 0}) && camera_.View().Contains({300, 50}));

    far.Destroy();
    Wait(3);
    EXPECT_EQ(camera_.halfHeight, rig_.HalfHeight());
    EXPECT_NEAR(camera_.position.x, -300, 0.1f);
}

TEST_F(CameraRigTest, ZoomsOverTimeAndComesToRestAfterAShake) {
    rig_.ZoomBy(400, 0.3f, Ease::Linear);
    rig_.Shake();
    Wait(0.15);
    // Halfway through the 0.3 seconds, 200 of the 400 units remain before 650, hence 450.
    EXPECT_NEAR(camera_.halfHeight, 450, 0.1f);
    EXPECT_NE(camera_.position, Vec2{});

    Wait(0.2);
    // At 0.35 seconds the zoom is over, and the shake must leave no offset behind.
    EXPECT_EQ(camera_.halfHeight, 650);
    EXPECT_EQ(camera_.position, Vec2{});
}

}  // namespace
