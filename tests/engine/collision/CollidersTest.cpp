/*
 * Flies a small circle past an upright capsule at several heights and speeds and counts how often
 * it enters.
 */
#include "engine/collision/Colliders.h"

#include "support/SceneTest.h"

namespace {

using CollidersTest = SceneTest;

TEST_F(CollidersTest, ASweptCircleEntersOnceHoweverFastItFlies) {
    auto& capsule = Root().AddChild("unit").AddComponent<CapsuleCollider>();
    capsule.size = {20, 60};
    capsule.offset = {0, 30};

    // The capsule reaches from 0 to 60 and the circle's radius is 2, so a flight at 61 touches its
    // top and one at 63 misses. A step of 1000 jumps from -50 to 950 with no position inside; a
    // step of 4 has several, which still make one entry.
    const std::tuple<float, float, int> flights[] = {{30, 1000, 1}, {30, 4, 1}, {61, 1000, 1}, {63, 1000, 0}};
    for (const auto& [height, step, expected] : flights) {
        Node& shot = Root().AddChild("shot");
        auto& trigger = shot.AddComponent<CircleTrigger>();
        trigger.radius = 2;
        int entries = 0;
        trigger.OnEnter.Subscribe(shot, [&] { ++entries; });
        for (float x = -50; x < 1000; x += step) {
            shot.SetLocalPosition({x, height});
            Frames(1);
        }
        // Removed while the counter that its handler writes to still exists, and before the next
        // shot flies.
        shot.Destroy();
        EXPECT_EQ(entries, expected) << height << " high, " << step << " a step";
    }
}

}  // namespace
