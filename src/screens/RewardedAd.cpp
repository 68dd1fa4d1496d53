/*
 * Plays a rewarded ad and routes its answer: no reward ends in a toast, a reward runs the
 * callbacks and logs the placement.
 */
#include "screens/RewardedAd.h"

#include "app/services/PluginSystem.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerShop.h"

void RewardedAd::Watch(Owner owner, ZunAnalyticsProp::TYPE_AD placement, Action onReward, Action onReported) {
    const auto answered = [=](bool rewarded) {
        if (!rewarded) return UIHelper::ToastKey("common_ad_none");
        // Called without a null check, unlike `onReported`, so a caller must pass a real action.
        onReward();
        using namespace ZunAnalyticsProp;
        const std::string skip = UserData<PlayerShop>().IsADSkip ? "Y" : "N";
        LogEventWithParameter(LogType::AD, "reward", {{"idx", ADType(placement)}, {"skip", skip}});
        if (onReported) onReported();
    };
    GameRoot::Instance().PluginSystem().ADProp.ShowRewardAD(WhileAlive(owner, answered));
}
