/*
 * Holds a length of time as one signed 64-bit count, from which the accessors work out their units
 * on demand. Hours to Milliseconds give what is left within the next larger unit, while Days and
 * the Total functions cover the whole span. The compound operators go through the plain ones, so
 * they share the same limits.
 */
#pragma once

#include <compare>
#include <cstdint>

/// A signed length of time, counted in ticks of 100 ns. Arithmetic stops at the limits instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    // A day is 864,000,000,000 ticks, far beyond a 32-bit int.
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // The parts are simply added up, so they may pass their usual range: 0, 90, 0 is an hour and a
    // half.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static TimeSpan FromTicks(std::int64_t ticks);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    std::int64_t Ticks() const { return ticks_; }
    /// The whole components, each with the sign of the span.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // Integer division drops the fraction toward zero, so minus 90 minutes gives -1 here and -30
    // from Minutes, while TotalMinutes gives -90.
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the saturating subtraction because the lowest count has no positive
    // counterpart; its negation is the highest count.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};
