/*
 * Checks how pooled objects are made in batches of five, handed out and taken back, first on a
 * bare queue of numbers and then with real icons in a scene.
 */
#include "framework/pools/PoolSystem.h"

#include <gmock/gmock.h>

#include "engine/reactive/Timer.h"
#include "screens/main/effects/RushObject.h"
#include "support/ScreenTest.h"

namespace {

// The first take makes 1 to 5 and hands out 1, which then returns to the back of the queue behind
// 5. Five takes empty the queue, and the sixth makes 6 to 10.
TEST(PoolSystemTest, AQueueGrowsInBatchesAndHandsOutTheLongestWaiting) {
    std::deque<int> queue;
    int made = 0;
    const auto take = [&] { return Zun::PoolSystem::GetPoolObject(queue, [&] { return ++made; }); };
    Zun::PoolSystem::ReturnPoolObject(queue, take());
    std::vector<int> taken;
    for (int i = 0; i < 6; ++i) taken.push_back(take());
    EXPECT_THAT(taken, testing::ElementsAre(2, 3, 4, 5, 1, 6));
    EXPECT_EQ(made, 10);
}

class PooledIconTest : public ScreenTest {
protected:
    PooledIconTest() { pools.Init(Root().AddChild("Battle"), Ui()); }

    Zun::PoolSystem pools;
};

TEST_F(PooledIconTest, APoolLoadsOnFirstUseAndGrowsInBatches) {
    RushObject* first = nullptr;
    pools.GetPoolObject<RushObject>([&](RushObject& icon) { first = &icon; });
    // The form without a callback needs a loaded pool, and the load started above finishes in the
    // next step.
    EXPECT_ANY_THROW(pools.GetPoolObject<RushObject>());
    Step();
    ASSERT_EQ(&Find("@ObjUIPool/@RushObjectPool/RushObject"), &first->GetNode());
    EXPECT_EQ(pools.GetRemainCount<RushObject>(), 4);

    for (int i = 0; i < 5; ++i) pools.GetPoolObject<RushObject>();
    EXPECT_EQ(pools.GetMaxCount<RushObject>(), 10);
    EXPECT_EQ(NodeQuery::FindVisible("RushObject").size(), 6u);
}

TEST_F(PooledIconTest, AReturnedCopyIsResetQueuedOnceAndMissedByItsOldCallbacks) {
    pools.PreLoadPoolObject<RushObject>();
    Step();
    RushObject& icon = pools.GetPoolObject<RushObject>();
    icon.GetNode().SetLocalPosition({30, 40});
    // This callback belongs to the current use of the icon. If it still ran after the icon was
    // handed out again, it would return an icon that is in use, and the check for an active icon
    // below would fail.
    Timer::NextFrame(icon.ThisUse(), [&] { pools.ReturnPoolObject(icon); });
    pools.ReturnPoolObject(icon);
    pools.ReturnPoolObject(icon);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(pools.GetUseCount<RushObject>(), 0);

    // The second return must not queue the icon again. The four others come first, then the icon.
    for (int i = 0; i < 4; ++i) EXPECT_NE(&pools.GetPoolObject<RushObject>(), &icon);
    EXPECT_EQ(&pools.GetPoolObject<RushObject>(), &icon);
    Step();
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_EQ(icon.GetNode().LocalPosition(), Vec2{});
}

}  // namespace
