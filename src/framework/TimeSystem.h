#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"

/// The game's clock. It is read once from the time service, so changing the device's clock does not move it.
class TimeSystem {
public:
    /// Sets the clock from the time service, or from the device when that gives no usable answer in a few seconds.
    static Routine GetUTCTime(Action onComplete = {});
    /// Local time. It leads the time service by the seconds that the app had run when the answer came.
    static DateTime GetCurTime();

private:
    static TimeSystem& Current();

    DateTime standardTime;
};
