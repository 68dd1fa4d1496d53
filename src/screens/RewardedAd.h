#pragma once

#include "engine/reactive/Subscription.h"
#include "framework/analytics/ZunAnalyticsProp.h"

namespace RewardedAd {

/// Plays a rewarded ad. When it is earned, runs `onReward`, reports the placement and runs `onReported`; otherwise says
/// so in a toast.
void Watch(Owner owner, ZunAnalyticsProp::TYPE_AD placement, Action onReward, Action onReported = nullptr);

}  // namespace RewardedAd
