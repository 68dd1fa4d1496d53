#pragma once

#include "engine/reactive/Subscription.h"
#include "framework/analytics/ZunAnalyticsProp.h"

namespace HUDAds {

/// Plays a rewarded ad. When it is earned, runs `onReward` and reports the placement; otherwise says so in a toast.
void Watch(Owner owner, ZunAnalyticsProp::TYPE_AD placement, Action onReward);

}  // namespace HUDAds
