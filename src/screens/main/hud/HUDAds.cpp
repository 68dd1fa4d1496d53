/*
 * Asks the ad plugin for a rewarded ad and acts on its answer: a toast if nothing was earned,
 * otherwise the reward and then the log entry.
 */
#include "screens/main/hud/HUDAds.h"

#include "app/services/PluginSystem.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"

void HUDAds::Watch(Owner owner, ZunAnalyticsProp::TYPE_AD placement, Action onReward) {
    const auto answered = [placement, onReward = std::move(onReward)](bool rewarded) {
        if (!rewarded) return UIHelper::ToastKey("common_ad_none");
        onReward();
        using namespace ZunAnalyticsProp;
        const std::string skip = GameRoot::Instance().UserData().IsADSkip ? "Y" : "N";
        LogEventWithParameter(LogType::AD, "reward", {{"idx", ADType(placement)}, {"skip", skip}});
    };
    // The answer is tied to the owner, so `onReward` does not run for a screen that has gone.
    GameRoot::Instance().PluginSystem().ADProp.ShowRewardAD(WhileAlive(owner, answered));
}
