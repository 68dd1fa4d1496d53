#pragma once

#include <vector>

class GameHarness;

/// What is still there on the title page after a logout.
struct SessionLeftovers {
    int nodes = 0;
    int timers = 0;
    int subscriptions = 0;

    /// Signs in, plays for a moment and logs out, `sessions` times over, and counts after each.
    static std::vector<SessionLeftovers> AfterEachOf(int sessions, GameHarness& game);
};
