/*
 * Builds spans from counts of units, and adds and subtracts them. The unit counts share FromUnits,
 * which rounds to whole ticks, and sums use the saturating helpers. Both routes end in FromTicks,
 * which sets the count.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

#include "engine/core/Saturate.h"

namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // 1.5 seconds become 15,000,000 ticks. A count too large stops at the 64-bit limit, and NaN
    // gives 0.
    return TimeSpan::FromTicks(Saturate<std::int64_t>(std::round(static_cast<long double>(count) * ticksPerUnit)));
}

}  // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span.ticks_ = ticks;
    return span;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return FromTicks(SaturatingAdd(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return FromTicks(SaturatingSubtract(ticks_, other.ticks_));
}
