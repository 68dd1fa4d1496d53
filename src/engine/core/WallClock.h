#pragma once

#include <functional>

#include "engine/core/DateTime.h"

/// The device's clock and time zone. While a `WallClock` object lives, it stands in for the real ones.
class WallClock {
public:
    explicit WallClock(std::function<DateTime()> utcNow, TimeSpan utcOffset = {});
    ~WallClock();
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

    static DateTime UtcNow();
    /// How far local time is ahead of universal time at the moment `utc`.
    static TimeSpan UtcOffsetAt(DateTime utc);

private:
    std::function<DateTime()> utcNow_;
    TimeSpan utcOffset_;
    WallClock* previous_;
};
