#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/StatEnums.h"
#include "player/records/Records.h"

namespace Game::Model {

/// A buff that counts its seconds down on the device.
class BaseBuffData {
public:
    bool IsInit = false;
    Config::TYPE_BUFF Type = Config::TYPE_BUFF::NONE;
    /// How often its ad has been watched today.
    ReactiveProperty<int> Count;
    /// Seconds left.
    ReactiveProperty<int> EndTimeSeconds;
    /// At each start or restart while active; after each second that leaves it active; when the seconds run out.
    Subject<BaseBuffData> OnStartEvent;
    Subject<BaseBuffData> OnUpdateEvent;
    Subject<BaseBuffData> OnFinishEvent;

    bool IsBuffActive() const { return EndTimeSeconds.Get() > 0; }

    /// Starts watching for the end, once. A record without seconds announces its finish at once.
    void Init();
    /// Every start takes its first second in the next frame.
    void StartTimer();
    void StopTimer() { _obsTime.Renew(); }
    void Clear();

private:
    void Tick();

    Lifetime _obsTime;
    Lifetime finishRule_;
};

/// Earned by watching an ad; its strength is a tuning value.
class AdBuffData : public BaseBuffData {};

class PurchaseBuffData : public BaseBuffData {
public:
    float Value = 0;
};

}  // namespace Game::Model
