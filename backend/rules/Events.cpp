/*
 * Works out which entries of the repeating event calendar run now, and answers the game and the
 * other rules from that. RunningEvents is the one place that turns an entry into a LiveEvent; the
 * event list, FindEvent and HotTimeBonus each call it anew with call.now, so no event has to be
 * started or ended. A LiveEvent points into call.settings.calendar and must not outlive it.
 */
#include "backend/rules/Events.h"

#include "backend/rules/GameDay.h"
#include "engine/core/DateTime.h"
#include "tables/rows/SummonTables.h"

namespace Backend {
namespace {

constexpr int kWeekdays = 7;

std::vector<LiveEvent> RunningEvents(const Call& call) {
    const int today = GameDay(call.now);
    std::vector<LiveEvent> events;
    for (const CalendarEntry& entry : call.settings.calendar) {
        // Only the remainder of firstDay counts, as the offset of the cycle, and everyDays must
        // not be 0. With firstDay 10, everyDays 7, days 3 and today 18, the offset is 3,
        // sinceFirst 15 and sinceStart 1, so round 2 runs from day 17 up to the start of day 20.
        const int sinceFirst = today - entry.firstDay % entry.everyDays;
        const int sinceStart = sinceFirst % entry.everyDays;
        if (sinceStart >= entry.days) continue;
        const int start = today - sinceStart;
        events.push_back(
            {&entry, sinceFirst / entry.everyDays, StartOfGameDay(start), StartOfGameDay(start + entry.days)});
    }
    return events;
}

Value DescribeWindows(const CalendarEntry& entry) {
    Value windows = Value::List();
    for (const HotWindow& window : entry.windows) {
        Value map{{"buff_idx", window.buff},
                  {"value", window.value},
                  {"start_time", window.fromHour},
                  {"end_time", window.toHour}};
        // The weekday numbers run from 1 to 7 but the keys from week0 to week6, so Sunday, number
        // 7, is week6.
        for (int day = 0; day < kWeekdays; ++day)
            map.Set("week" + std::to_string(day), window.weekdays.contains(day + 1));
        windows.Add(std::move(map));
    }
    return windows;
}

Value DescribeDetails(const LiveEvent& event) {
    switch (event.entry->kind) {
        case TYPE_EVENT::HOTTIME:
        case TYPE_EVENT::HOTTIME_EVENT: return DescribeWindows(*event.entry);
        case TYPE_EVENT::PICKUP_SUMMON_EVENT:
        case TYPE_EVENT::SAPPHIRE_SUMMON_EVENT: return {{"season", event.SummonSeason()}};
        case TYPE_EVENT::BURGERQUEEN: return event.round;
        default: return {{"value", event.entry->value}};
    }
}

void GetEventList(Call& call) {
    Value list = Value::List();
    // The game never forgets an event and finds it by kind, so each run must overwrite the last one's record.
    for (const LiveEvent& event : RunningEvents(call))
        list.Add({{"Index", event.entry->kind},
                  {"EventIndex", event.entry->kind},
                  {"StartDate", LocalDateText(event.start)},
                  {"EndDate", LocalDateText(event.end)},
                  {"EndSeconds", SecondsUntil(event.end, call.now)},
                  {"Other", DescribeDetails(event)}});
    call.reply.Set("EventList", std::move(list));
}

const Endpoint kGetEventList(Api::Named("GetUserEventList"), GetEventList);

}  // namespace

int LiveEvent::SummonSeason() const {
    std::vector<int> seasons;
    if (entry->kind == TYPE_EVENT::SAPPHIRE_SUMMON_EVENT) {
        seasons = GetTable<Zun::SapphireSummon>().KeyList();
    } else {
        for (const Zun::PickupEventData& row : GetTable<Zun::PickupEvent>().DataList())
            if (row.idx == 1) seasons.push_back(row.season_idx);
    }
    // The round wraps around the list: with 3 seasons, round 7 gives position 1, the second. A
    // table without seasons gives 0.
    return seasons.empty() ? 0 : seasons[round % seasons.size()];
}

// When two entries of one kind run at once, the first in the calendar wins.
std::optional<LiveEvent> FindEvent(const Call& call, TYPE_EVENT kind) {
    for (const LiveEvent& event : RunningEvents(call))
        if (event.entry->kind == kind) return event;
    return std::nullopt;
}

float EventValue(const Call& call, TYPE_EVENT kind, float otherwise) {
    const auto event = FindEvent(call, kind);
    return event ? event->entry->value : otherwise;
}

float HotTimeBonus(const Call& call, TYPE_BUFF buff) {
    // Weekday and hour follow the local calendar, which turns at midnight, while RunningEvents
    // counts game days from 06:00: at 03:00 on a Tuesday the events are still Monday's, but the
    // windows are Tuesday's. As fromHour is included and toHour is not, a window from 22 to 2 is
    // never open.
    const DateTime local = DateTime::FromUnixSeconds(call.now).ToLocalTime();
    const int weekday = local.DayOfWeek() == ::DayOfWeek::Sunday ? kWeekdays : ToInt(local.DayOfWeek());
    float bonus = 0;
    for (const LiveEvent& event : RunningEvents(call))
        for (const HotWindow& window : event.entry->windows)
            if (window.buff == ToInt(buff) && window.weekdays.contains(weekday) && window.fromHour <= local.Hour() &&
                local.Hour() < window.toHour)
                bonus += window.value;
    return bonus;
}

}  // namespace Backend
