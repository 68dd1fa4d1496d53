#pragma once

#include "backend/Settings.h"
#include "backend/rules/Call.h"

namespace Backend {

/// One run of an entry of the event calendar.
struct LiveEvent {
    const CalendarEntry* entry = nullptr;
    /// Counts the entry's runs.
    int round = 0;
    Moment start = 0;
    Moment end = 0;

    /// For a pickup or sapphire summon, the season of its table that this run features: they take turns.
    int SummonSeason() const;
};

std::optional<LiveEvent> FindEvent(const Call& call, TYPE_EVENT kind);

/// The value of the running event of `kind`, or `otherwise`.
float EventValue(const Call& call, TYPE_EVENT kind, float otherwise);

/// What the hot-time windows that are open now add to `buff`.
float HotTimeBonus(const Call& call, TYPE_BUFF buff);

}  // namespace Backend
