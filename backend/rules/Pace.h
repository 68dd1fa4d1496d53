#pragma once

#include <chrono>

namespace Backend {

/// Allows `burst` uses at once, and then one more for each `interval` of real time that passes, up to `burst` again.
/// Real time, since a flood is measured by the machine's clock and not by the game's.
class Pace {
public:
    Pace(int burst, std::chrono::milliseconds interval);

    /// Uses one if one is left, and returns whether it did.
    bool Take();

private:
    using Clock = std::chrono::steady_clock;

    int burst_;
    std::chrono::milliseconds interval_;
    /// When every use will have come back; the uses left are the intervals from now until then, counted down.
    Clock::time_point full_;
};

}  // namespace Backend
