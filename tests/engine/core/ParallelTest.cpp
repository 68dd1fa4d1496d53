#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Parallel.h"

namespace {

void Work(double milliseconds) {
    for (const double end = Parallel::ThreadProcessorMilliseconds() + milliseconds;
         Parallel::ThreadProcessorMilliseconds() < end;) {
    }
}

}  // namespace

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

TEST(Parallel, CountsAsWaitedTheWorkOfTheBusiestThreadBeyondTheCallersOwn) {
    // The calling thread is held up at first without working, as when the system runs something else on its core,
    // so it finishes about when a helper does. It would have waited for the helper's work with a core to itself.
    const auto caller = std::this_thread::get_id();
    bool heldUp = false;
    const double waitedBefore = Parallel::WaitedMilliseconds();
    const double before = Parallel::ThreadProcessorMilliseconds();
    Parallel::For(2, [&](int) {
        if (std::this_thread::get_id() == caller && !std::exchange(heldUp, true))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        else
            Work(50);
    });
    const double counted =
        Parallel::ThreadProcessorMilliseconds() - before + Parallel::WaitedMilliseconds() - waitedBefore;
    EXPECT_GT(counted, 45);
    EXPECT_LT(counted, 90);
}

TEST(Parallel, TheCallersOwnWorkGoesOnBesideTheTasks) {
    // A single task, which alone would be the calling thread's, runs on another while the caller's own work waits for
    // it; the wait is bounded, so that a fault fails rather than hangs.
    const auto caller = std::this_thread::get_id();
    std::mutex lock;
    std::condition_variable ran;
    std::optional<std::thread::id> taskThread;
    bool overlapped = false;
    Parallel::For(
        1,
        [&](int) {
            const std::scoped_lock locked(lock);
            taskThread = std::this_thread::get_id();
            ran.notify_all();
        },
        [&] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            std::unique_lock locked(lock);
            overlapped = ran.wait_for(locked, std::chrono::seconds(30), [&] { return taskThread.has_value(); });
        });
    EXPECT_TRUE(overlapped) << "the task waited for the caller's own work";
    EXPECT_NE(taskThread, caller);
}

TEST(Parallel, TheCallersOwnWorkBesideTheTasksIsNoWait) {
    const double waitedBefore = Parallel::WaitedMilliseconds();
    Parallel::For(
        1, [](int) {}, [] { Work(50); });
    EXPECT_GE(Parallel::WaitedMilliseconds(), waitedBefore) << "the caller's own work took time off what it waited";
}
