#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/core/Parallel.h"

TEST(Parallel, RunsEachTaskOnceAndPassesOnAFailure) {
    for (const int count : {0, 1, 3, 100}) {
        std::vector<std::atomic<int>> runs(count);
        Parallel::For(count, [&](int index) { ++runs[index]; });
        for (int index = 0; index < count; ++index) EXPECT_EQ(runs[index], 1) << index << " of " << count;
    }

    std::atomic<int> finished = 0;
    const auto failAtFive = [&](int index) {
        if (index == 5) throw std::runtime_error("five");
        ++finished;
    };
    EXPECT_THROW(Parallel::For(20, failAtFive), std::runtime_error);
    EXPECT_EQ(finished, 19);
}
