#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day in the years 1 to 9999. It carries no time zone: whoever holds one knows whether
/// it is universal or local. Arithmetic stops at the ends of the range.
class DateTime {
public:
    /// The earliest value, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// Fails when the fields name no real moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    /// These read the `WallClock`.
    static DateTime UtcNow();
    static DateTime Now();

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads "2024-03-09" (or with '/' or '.'), optionally followed by ' ' or 'T' and "06:30[:15[.250]]". A text that
    /// ends in "Z" or an offset such as "+09:00" gives universal time; any other gives its fields as written.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    /// Reads "Sat, 09 Mar 2024 06:30:15 GMT".
    static std::optional<DateTime> TryParseHttp(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    ::DayOfWeek DayOfWeek() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Keeps the day of the month, or takes the last day of a shorter month.

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Fields are yyyy, yy, MMM, MM, M, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, f to fffffff and tt. Anything else, and
    /// whatever stands between single quotes, is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    std::string ToHttpString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};
