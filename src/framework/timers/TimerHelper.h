#pragma once

#include <map>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/Singleton.h"

namespace GorvaneHelpers {

/// Counts properties down by one a second, each at most once at a time.
class TimerHelper : public SigletonInternal<TimerHelper>, Lifetime {
public:
    using Seconds = std::shared_ptr<ReactiveProperty<int>>;

    static void ExecuteTimer(const Seconds& endTimeSeconds);
    /// Stops the countdown and sets it to 0.
    static void RemoveTimer(Seconds endTimeSeconds);
    /// Subscribes only to a property that is being counted down.
    static Subscription DisplayWith(Owner owner, const Seconds& endTimeSeconds,
                                    const std::function<void(int)>& onDisplayCallback);
    static void Clear();

private:
    std::map<Seconds, Subscription> DicTimerContainer;
};

}  // namespace GorvaneHelpers
