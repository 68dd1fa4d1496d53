#pragma once

#include <string>

#include "engine/reactive/Subject.h"

/// The ad-mediation service, of which the game uses the rewarded ads. Its events come on the main thread.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    Subject<> Initialized;
    Subject<> LoadFailed;
    Subject<> DisplayFailed;
    /// Before `Hidden`, and only when the ad was watched to its end.
    Subject<> RewardReceived;
    Subject<> Hidden;
};
