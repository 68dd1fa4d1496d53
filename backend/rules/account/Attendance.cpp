/*
 * Pays the daily calendar and the stamp card of a player's first days. Both rely on the day
 * counters in the account's presence, which are brought up to date before a request is handled, so
 * these handlers compare stored days and don't read the clock.
 */
#include "backend/rules/Inventory.h"
#include "tables/rows/Define.h"
#include "tables/rows/EventTables.h"

namespace Backend {
namespace {

/// The first request of a day pays the next day of the calendar, which starts over after its last.
void Attend(Call& call) {
    Presence& presence = call.account.presence;
    if (presence.attendancePaidOn < presence.day) {
        const auto& calendar = GetTable<Zun::Attendance>();
        // The day is stored along with the payout, so later requests of the same day skip this
        // block and just report the count.
        presence.attendancePaidOn = presence.day;
        // With rows 1 to 28, a count of 27 becomes 28, and 28 becomes 1 because there is no row
        // 29.
        presence.attendance = calendar.Find(presence.attendance + 1) ? presence.attendance + 1 : 1;
        Give(call, ToStacks(calendar.GetData(presence.attendance).Rewards()));
    }
    call.reply.Set("AttendanceCount", presence.attendance);
}

bool IsStampCardOpen(const Presence& presence) {
    return presence.daysPlayed <= Zun::Define::Int("attendance_first_deadline") &&
           presence.firstDayStamps.size() < GetTable<Zun::AttendanceFirst>().DataList().size();
}

void GetStampCard(Call& call) {
    const Presence& presence = call.account.presence;
    call.reply.Set("AttendanceCount", presence.daysPlayed).Set("RewardInfos", Value::ListOf(presence.firstDayStamps));
    // This result is what makes the game put the card away.
    if (!IsStampCardOpen(presence)) call.reply.Set("ResultType", Result::FAILE);
}

void ClaimStamp(Call& call) {
    Presence& presence = call.account.presence;
    const auto& day =
        Require(GetTable<Zun::AttendanceFirst>().Find(call.params.Int("Index")), Result::NOT_EVENT_ATTENDANCE);
    Require(!presence.firstDayStamps.contains(day.order), Result::ALREADY_EVENT_ATTENDANCE);
    // While the card is open, a stamp may be claimed late but not early: after three days played,
    // orders 1 to 3 pass and 4 is refused.
    Require(IsStampCardOpen(presence) && day.order <= presence.daysPlayed, Result::NOT_EVENT_ATTENDANCE);
    presence.firstDayStamps.insert(day.order);
    Give(call, ToStacks(day.Rewards()));
    call.reply.Set("RewardInfos", Value::ListOf(presence.firstDayStamps));
}

const Endpoint kAttend(Api::Named("GetUserAttendanceData"), Attend);
const Endpoint kGetStampCard(Api::Named("GetAttendanceFirstInfo"), GetStampCard);
const Endpoint kClaimStamp(Api::Named("RewardAttendanceFirst"), ClaimStamp);

}  // namespace
}  // namespace Backend
