/*
 * Joins a one-second countdown to an observable value, so each tick of `Core` reaches the
 * subscribers through `DisplayTimeProperty`.
 */
#include "framework/timers/ManagedTimerProperty.h"

namespace GorvaneHelpers {

ManagedTimerProperty::ManagedTimerProperty() {
    Core.OnTimeChangedCallback = [this](int seconds) { DisplayTimeProperty.Set(seconds); };
}

void ManagedTimerProperty::SetValue(int seconds) {
    if (seconds == Core.Value()) return;
    Core.SetValue(seconds);
    DisplayTimeProperty.Set(seconds);
}

Subscription ManagedTimerProperty::Subscribe(Owner owner, OnTimeChangedDelegate callback, Action onFinish) const {
    return DisplayTimeProperty.Subscribe(std::move(owner), [this, callback, onFinish](int seconds) {
        // The 0 still gets through: the ticker reports it while running and stops only on the tick
        // after.
        if (!Core.IsRunning()) return;
        if (seconds == 0 && onFinish) onFinish();
        callback(seconds);
    });
}

}  // namespace GorvaneHelpers
