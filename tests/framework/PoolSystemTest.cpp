#include "framework/pools/PoolSystem.h"

#include "support/SceneTest.h"

namespace {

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

}  // namespace
