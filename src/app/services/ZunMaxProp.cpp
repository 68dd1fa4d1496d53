/*
 * Shows rewarded ads on request and reports how each went. A request stores its callback, and
 * onRewardResult empties that slot before it calls, so one request is answered at most once.
 * Loading runs beside this: an ad is asked for at the start, after one is hidden and after a
 * failure.
 */
#include "app/services/ZunMaxProp.h"

#include "framework/screens/UIHelper.h"
#include "platform/Ads.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"
#include "player/store/PlayerShop.h"

namespace {

constexpr float kReloadSeconds = 64;

AdSdk& Ads() {
    return *PlatformServices::Current().ads;
}

const std::string& UnitId() {
    return Settings::Current().adRewardUnitId;
}

}  // namespace

void ZunMaxProp::InitializeRewardedAds() {
    Ads().LoadFailed.Subscribe(this, [this] { OnRewardedAdFailedEvent(); });
    Ads().DisplayFailed.Subscribe(this, [this] { OnRewardedAdFailedToDisplayEvent(); });
    Ads().Hidden.Subscribe(this, [this] { LoadRewardedAd(); });
    Ads().RewardReceived.Subscribe(this, [this] { onRewardResult(true); });
    LoadRewardedAd();
}

void ZunMaxProp::ShowRewardAD(std::function<void(bool)> callback) {
    OnRewardResult = std::move(callback);
    if (UserData<PlayerShop>().IsADSkip) return onRewardResult(true);
    if (Ads().IsRewardedAdReady(UnitId())) return Ads().ShowRewardedAd(UnitId());
    onRewardResult(false);
}

void ZunMaxProp::LoadRewardedAd() {
    Ads().LoadRewardedAd(UnitId());
}

void ZunMaxProp::OnRewardedAdFailedEvent() {
    onRewardResult(false);
    // A failed load waits before the next try, or a lost connection would bring one request
    // straight after another.
    GameRoot::Instance().WaitSecondCallback(kReloadSeconds, WhileAlive(this, [this] { LoadRewardedAd(); }));
}

void ZunMaxProp::OnRewardedAdFailedToDisplayEvent() {
    onRewardResult(false);
    LoadRewardedAd();
}

void ZunMaxProp::onRewardResult(bool value) {
    // Taken first, since the callback may ask for another ad.
    const auto callback = std::exchange(OnRewardResult, nullptr);
    // Background loads fail too while nobody waits; they end here, without a toast.
    if (!callback) return;
    if (!value) UIHelper::ToastKey("str_toast_no_ads");
    Guarded([&] { callback(value); });
}
