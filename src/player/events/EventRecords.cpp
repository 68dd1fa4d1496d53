/*
 * Counts live events down and opens the daily window of hot times. The subscription made in Init
 * announces the finish once EndSeconds reaches zero, while a hot time takes its seconds from the
 * clock.
 */
#include "player/events/EventRecords.h"

#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "framework/Extensions.h"
#include "framework/TimeSystem.h"

namespace Game::Model {

void EventListData::Init() {
    EndSeconds.Subscribe(finishRule_, [this](int seconds) {
        if (seconds > 0) return;
        OnFinish();
        StopSeconds();
    });
}

void EventListData::StartSeconds() {
    StopSeconds();
    if (IsEventActive()) Timer::Every(_obsTime, 1, [this] { EndSeconds.Set(SaturatingSubtract(EndSeconds.Get(), 1)); });
}

void EventListData::Clear() {
    StopSeconds();
    finishRule_.Renew();
}

void HotTimeEventListData::Init() {
    EventListData::Init();
    IsStartHotTime = false;
    _obsStartTime.Renew();
    ScheduleWindow(TimeSystem::GetCurTime());
    if (!IsStartHotTime) EndSeconds.Set(0);
}

void HotTimeEventListData::Clear() {
    EventListData::Clear();
    _obsStartTime.Renew();
}

void HotTimeEventListData::ScheduleWindow(DateTime now) {
    if (!Weeks.at(Extensions::ToLocalWeek(now.DayOfWeek()) - 1)) return;

    const DateTime opening = now.Date().AddHours(StartTime);
    const DateTime closing = now.Date().AddHours(EndTime);
    // For a window from 12 to 14, 10:00 gives 7200 seconds and a delayed opening, 13:30 gives 1800
    // and opens at once, and 15:00 gives a negative number, so nothing is scheduled.
    const int duration = Saturate<int>((closing - std::max(now, opening)).TotalSeconds());
    if (duration <= 0) return;

    if (opening > now) {
        Timer::After(_obsStartTime, (opening - now).TotalSeconds(), [this, duration] { StartHotTime(duration); });
    } else {
        StartHotTime(duration);
    }
}

void HotTimeEventListData::StartHotTime(int durationSeconds) {
    // The seconds come first: start handlers then find the event active, and StartSeconds would do
    // nothing at 0.
    EndSeconds.Set(durationSeconds);
    OnStart();
    StartSeconds();
}

void HotTimeEventListData::OnStart() {
    EventListData::OnStart();
    IsStartHotTime = true;
}

void HotTimeEventListData::OnFinish() {
    EventListData::OnFinish();
    IsStartHotTime = false;
}

}  // namespace Game::Model
