#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/timers/SecondTicker.h"

namespace GorvaneHelpers {

/// A countdown that screens can watch. Subscribers hear nothing while it is stopped.
class ManagedTimerProperty {
public:
    ManagedTimerProperty();

    int Value() const { return Core.Value(); }
    void SetValue(int seconds);
    void Start() { Core.Start(); }
    void Stop() { Core.Stop(); }

    /// `callback` gets each new second; at 0, `onFinish` runs just before it.
    Subscription Subscribe(Owner owner, OnTimeChangedDelegate callback, Action onFinish = nullptr) const;

private:
    SecondTicker Core;
    ReactiveProperty<int> DisplayTimeProperty;
};

}  // namespace GorvaneHelpers
