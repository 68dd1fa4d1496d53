#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/WallClock.h"

namespace chrono = std::chrono;

namespace {

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kDaysBefore10000 = 3'652'059;
constexpr std::int64_t kUnixEpochTicks = kDaysBefore1970 * TimeSpan::kTicksPerDay;
constexpr std::int64_t kLastTick = kDaysBefore10000 * TimeSpan::kTicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

bool Within(int number, int first, int last) {
    return number >= first && number <= last;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Within(year, 1, kLastYear) || !Within(month, 1, kMonthsPerYear) || !Within(day, 1, DaysInMonth(year, month)) ||
        !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        Fail("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second);
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks_ = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
             TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime date;
    date.ticks_ = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnixMilliseconds(SaturatingMultiply(seconds, 1000));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromTicks(SaturatingAdd(kUnixEpochTicks, SaturatingMultiply(milliseconds, TimeSpan::kTicksPerMillisecond)));
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(month, 1, kMonthsPerYear)) Fail("There is no month {}", month);
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ticks_ / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<::DayOfWeek>(chrono::weekday(DayOf(ticks_)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    return *this + WallClock::UtcOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    const DateTime estimate = *this - WallClock::UtcOffsetAt(*this);
    return *this - WallClock::UtcOffsetAt(estimate);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(SaturatingAdd(ticks_, span.Ticks()));
}
