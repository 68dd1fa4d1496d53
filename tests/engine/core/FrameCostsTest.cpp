#include "engine/core/FrameCosts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

/// Keeps the thread busy for at least that long, so that a section has a length to count.
void BusyFor(std::chrono::milliseconds length) {
    const Clock::time_point end = Clock::now() + length;
    while (Clock::now() < end) {
    }
}

TEST(FrameCosts, AddsUpAKindOfWorkByItsNameUntilTheSummaryTakesIt) {
    constexpr std::chrono::milliseconds kEach(3);
    FrameCosts::Enable(true);
    {
        const FrameCosts::Section drawing("drawing");
        const FrameCosts::Section presenting("presenting");
        BusyFor(kEach);
    }
    {
        const FrameCosts::Section presenting("presenting");
        BusyFor(kEach);
    }
    // Asked by a name that lives elsewhere than the literal the sections were given.
    const std::string presenting = "presenting";
    EXPECT_GE(FrameCosts::Milliseconds(presenting), 2 * kEach.count()) << "each time it ran counts";
    EXPECT_LT(FrameCosts::Milliseconds("drawing"), FrameCosts::Milliseconds(presenting)) << "kinds kept apart";
    EXPECT_EQ(FrameCosts::Milliseconds("uploading"), 0);

    FrameCosts::TakeSummary();
    EXPECT_EQ(FrameCosts::Milliseconds(presenting), 0) << "the next frame starts afresh";
    FrameCosts::Enable(false);
    {
        const FrameCosts::Section off("presenting");
        BusyFor(kEach);
    }
    EXPECT_EQ(FrameCosts::Milliseconds(presenting), 0) << "counted while off";
}

}  // namespace
