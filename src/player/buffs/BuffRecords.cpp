/*
 * Runs a buff's countdown: each tick lowers the seconds, and the subscription made in Init turns
 * the drop to zero into the finish event.
 */
#include "player/buffs/BuffRecords.h"

#include "engine/reactive/Timer.h"

namespace Game::Model {

void BaseBuffData::Init() {
    if (IsInit) return;
    IsInit = true;
    EndTimeSeconds.Subscribe(finishRule_, [this] {
        if (IsBuffActive()) return;
        StopTimer();
        OnFinishEvent.Emit(*this);
    });
}

void BaseBuffData::StartTimer() {
    Init();
    if (!IsBuffActive()) return;
    OnStartEvent.Emit(*this);
    StopTimer();
    Timer::NextFrame(_obsTime, [this] {
        Timer::Every(_obsTime, 1, [this] { Tick(); });
        Tick();
    });
}

void BaseBuffData::Clear() {
    StopTimer();
    // Subscription and flag go together, so that a later Init can subscribe afresh.
    finishRule_.Renew();
    IsInit = false;
}

void BaseBuffData::Tick() {
    EndTimeSeconds.Set(EndTimeSeconds.Get() - 1);
    if (IsBuffActive()) OnUpdateEvent.Emit(*this);
}

}  // namespace Game::Model
