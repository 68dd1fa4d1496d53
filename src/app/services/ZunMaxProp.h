#pragma once

#include "engine/reactive/Subscription.h"

/// Keeps one rewarded ad loaded, and turns the ad service's events into one answer for the placement that asked.
class ZunMaxProp : public Lifetime {
public:
    /// `callback` gets true when the reward was earned or the player has bought the removal of ads, and false, with a
    /// toast, when no ad could be shown. It may run before this returns. An ad that is closed early gives no answer, so
    /// hold no lock while waiting; a later request replaces the callback.
    void ShowRewardAD(std::function<void(bool rewarded)> callback);

    /// Once the service has started.
    void InitializeRewardedAds();

private:
    void LoadRewardedAd();
    void OnRewardedAdFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void onRewardResult(bool value);

    std::function<void(bool)> OnRewardResult;
};
