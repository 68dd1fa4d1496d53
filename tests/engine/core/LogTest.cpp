#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(Log, LinesFromSeveralThreadsReachTheSinkOneAtATime) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::atomic<int> inside = 0;
    std::atomic<int> mostInside = 0;
    int lines = 0;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view) {
        const int now = ++inside;
        if (now > mostInside) mostInside = now;
        // Long enough for another thread to come in, were the sink not kept to one line at a time.
        std::this_thread::yield();
        ++lines;
        --inside;
    });
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread)
            threads.emplace_back([] {
                for (int line = 0; line < kLines; ++line) Log::Info("line {}", line);
            });
    }
    Log::SetSink(previous);
    EXPECT_EQ(mostInside, 1) << "the sink was called for lines of two threads at once";
    EXPECT_EQ(lines, kThreads * kLines);
}

}  // namespace
