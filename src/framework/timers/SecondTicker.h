#pragma once

#include "engine/reactive/Subscription.h"

namespace GorvaneHelpers {

using OnTimeChangedDelegate = std::function<void(int)>;

/// A countdown of whole seconds.
class ITimerCore {
public:
    virtual ~ITimerCore() = default;

    virtual int Value() const = 0;
    virtual void SetValue(int seconds) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// Started at 3, it reports 2, 1 and 0 a second apart, and stops silently a second later.
class SecondTicker : public ITimerCore {
public:
    int Value() const override { return _value; }
    void SetValue(int seconds) override { _value = seconds; }
    /// Does nothing while running or with no seconds left.
    void Start() override;
    /// Also drops the seconds left.
    void Stop() override;
    bool IsRunning() const { return _disposable.IsActive(); }

    OnTimeChangedDelegate OnTimeChangedCallback;

private:
    void Tick();

    Lifetime lifetime_;
    Subscription _disposable;
    int _value = 0;
};

}  // namespace GorvaneHelpers
