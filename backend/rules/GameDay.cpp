/*
 * Converts between moments and numbered game days by shifting to local time and measuring from
 * kDayZero, and builds the seasons and countdowns on top.
 */
#include "backend/rules/GameDay.h"

#include "backend/rules/Tuning.h"
#include "engine/core/DateTime.h"
#include "engine/core/Saturate.h"

namespace Backend {
namespace {

/// Day 0 began on the last Monday of 1969, three days before the moments start.
constexpr Moment kDayZero = -3 * Tuning::kDay + Tuning::kDayStartHour * Tuning::kHour;

}  // namespace

int GameDay(Moment moment) {
    // Local midnight at the start of 1970 is 0 here. It lies 237,600 seconds after day 0 began, or
    // 2.75 days, so it is still day 2.
    const Moment local = DateTime::FromUnixSeconds(moment).ToLocalTime().ToUnixSeconds();
    return static_cast<int>((local - kDayZero) / Tuning::kDay);
}

Moment StartOfGameDay(int day) {
    // Widened before the product, since 25,000 days times 86,400 seconds exceeds a 32-bit int.
    return DateTime::FromUnixSeconds(kDayZero + Moment{day} * Tuning::kDay).ToUniversalTime().ToUnixSeconds();
}

Season Season::At(Moment moment, int lengthInDays) {
    return Numbered(GameDay(moment) / lengthInDays, lengthInDays);
}

Season Season::Numbered(int number, int lengthInDays) {
    // The end is the first moment of the next season: with a length of 7, season 2 covers days 14
    // to 20 and ends as day 21 starts.
    return {number, StartOfGameDay((number + 1) * lengthInDays)};
}

int SecondsUntil(Moment end, Moment now) {
    return std::max(0, Saturate<int>(end - now));
}

std::string LocalDateText(Moment moment) {
    return DateTime::FromUnixSeconds(moment).ToLocalTime().ToString();
}

}  // namespace Backend
