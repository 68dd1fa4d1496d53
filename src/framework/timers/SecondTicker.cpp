#include "framework/timers/SecondTicker.h"

#include "engine/reactive/Timer.h"
#include "framework/config/Config.h"

namespace GorvaneHelpers {

void SecondTicker::Start() {
    if (_value < 0) _value = 0;
    if (_value > 0 && !IsRunning()) _disposable = Timer::Every(lifetime_, Config::ONE, [this] { Tick(); });
}

void SecondTicker::Stop() {
    _value = 0;
    _disposable.Dispose();
}

void SecondTicker::Tick() {
    if (_value < Config::ONE) return Stop();
    _value -= Config::ONE;
    // A copy, because the callback may destroy the record that holds this ticker.
    if (const auto callback = OnTimeChangedCallback) callback(_value);
}

}  // namespace GorvaneHelpers
