#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/ContentEnums.h"
#include "player/records/Records.h"

namespace Game::Model {

/// A live event. Its start and finish may each be announced more than once.
class EventListData {
public:
    /// The server's number for the event.
    int Idx = 0;
    /// A Config::TYPE_EVENT.
    int EventIdx = 0;
    DateTime StartDate;
    DateTime EndDate;
    /// Seconds left; of a hot time, in today's window.
    ReactiveProperty<int> EndSeconds;
    /// A multiplier, a discount or an increment, by the kind of event.
    float Value = 0;
    /// Asks subscribers to draw the state without the event.
    Subject<EventListData*> OnDefaultEvent;
    Subject<EventListData*> OnStartEvent;
    Subject<EventListData*> OnFinishEvent;

    virtual ~EventListData() = default;

    Config::TYPE_EVENT EventType() const { return static_cast<Config::TYPE_EVENT>(EventIdx); }
    bool IsEventActive() const { return EndSeconds.Get() > 0; }

    /// Starts watching for the end. A record without seconds announces its finish at once.
    virtual void Init();
    /// Restarts the countdown, if seconds are left.
    void StartSeconds();
    void StopSeconds() { _obsTime.Renew(); }
    /// Silently ends everything that could still change the record.
    virtual void Clear();

protected:
    virtual void OnStart() { OnStartEvent.Emit(this); }
    virtual void OnFinish() { OnFinishEvent.Emit(this); }

private:
    Lifetime _obsTime;
    Lifetime finishRule_;
};

/// A window, on certain weekdays, during which `Value` is added to a buff type.
class HotTimeEventListData : public EventListData {
public:
    /// A Config::TYPE_BUFF.
    int BuffIdx = 0;
    /// Hours of the day, 0 to 24.
    int StartTime = 0;
    int EndTime = 0;
    /// Monday first.
    std::array<bool, 7> Weeks{};
    /// The window is open. Changes after the start or finish has been announced.
    bool IsStartHotTime = false;

    /// Also opens today's window, or schedules its opening, by the game clock.
    void Init() override;
    void Clear() override;

protected:
    void OnStart() override;
    void OnFinish() override;

private:
    void ScheduleWindow(DateTime now);
    void StartHotTime(int durationSeconds);

    Lifetime _obsStartTime;
};

/// A season of the pickup or the sapphire summon.
class PickupSummonEventListData : public EventListData {
public:
    int Season = 0;
};

}  // namespace Game::Model
