/*
 * Runs a one-second repeating timer for each shared property and keeps its subscription in a map
 * keyed by the pointer. A countdown leaves the map when it reaches 0 or is removed, and can then
 * be started again.
 */
#include "framework/timers/TimerHelper.h"

#include "engine/reactive/Timer.h"
#include "framework/config/Config.h"

namespace GorvaneHelpers {

void TimerHelper::ExecuteTimer(const Seconds& endTimeSeconds) {
    TimerHelper& self = GetOrCreateInstance();
    if (self.DicTimerContainer.contains(endTimeSeconds)) return;
    self.DicTimerContainer[endTimeSeconds] = Timer::Every(static_cast<Lifetime&>(self), Config::ONE, [endTimeSeconds] {
        // From 2, the ticks set 1 and then 0, and the second one also ends the countdown.
        endTimeSeconds->Set(endTimeSeconds->Get() - 1);
        if (endTimeSeconds->Get() <= 0) RemoveTimer(endTimeSeconds);
    });
}

// Taken by value, so the property outlives `Dispose` even if the caller's pointer belonged to the
// timer's callback.
void TimerHelper::RemoveTimer(Seconds endTimeSeconds) {
    auto entry = GetOrCreateInstance().DicTimerContainer.extract(endTimeSeconds);
    if (!entry) return;
    entry.mapped().Dispose();
    endTimeSeconds->Set(0);
}

Subscription TimerHelper::DisplayWith(Owner owner, const Seconds& endTimeSeconds,
                                      const std::function<void(int)>& onDisplayCallback) {
    if (!onDisplayCallback || !GetOrCreateInstance().DicTimerContainer.contains(endTimeSeconds)) return {};
    return endTimeSeconds->Subscribe(std::move(owner), onDisplayCallback);
}

void TimerHelper::Clear() {
    // Walks a copy, because `RemoveTimer` takes entries out of the map.
    for (const auto& [seconds, ticks] : std::map(GetOrCreateInstance().DicTimerContainer)) RemoveTimer(seconds);
}

}  // namespace GorvaneHelpers
