#include "support/SessionLeftovers.h"

#include "support/GameTest.h"

using SessionLeftoversTest = GameTest;

TEST_F(SessionLeftoversTest, LoggingOutAndInAgainLeavesNothingBehind) {
    // The first two sessions load screens and fill pools, which are kept on purpose.
    const std::vector<SessionLeftovers> counts = SessionLeftovers::AfterEachOf(4, *this);
    EXPECT_EQ(counts.back().nodes, counts[1].nodes);
    EXPECT_EQ(counts.back().timers, counts[1].timers);
    EXPECT_EQ(counts.back().subscriptions, counts[1].subscriptions);
}
