/*
 * Init starts ads, asks for a review ticket, prepares notifications and listens for messages. The
 * ticket is kept until StartReview spends it; without one, StartReview opens the store page.
 */
#include "app/services/PluginSystem.h"

#include "app/services/LocalNotification.h"
#include "platform/Ads.h"
#include "platform/LinkOpener.h"
#include "platform/Messaging.h"
#include "platform/PlatformServices.h"
#include "platform/Review.h"
#include "platform/Settings.h"

namespace {

void OpenStoreListing() {
    LinkOpener::Current().Open(Settings::Current().StoreLink());
}

}  // namespace

void PluginSystem::Init() {
    AdSdk& ads = *PlatformServices::Current().ads;
    // Subscribed before Initialize, so a start reported during that call still sets up the
    // rewarded ads.
    ads.Initialized.Subscribe(this, [this] { OnInitMax(); });
    ads.Initialize(Settings::Current().adSdkKey);
    ReviewInProgressBefore();
    LocalNotification::Init();
    InitMessaging();
}

void PluginSystem::OnInitMax() {
    Log::Info("The ad service has started");
    ADProp.InitializeRewardedAds();
}

void PluginSystem::InitMessaging() {
    const Messaging& messaging = *PlatformServices::Current().messaging;
    messaging.TokenReceived.Subscribe(this, [] { Log::Info("Received Registration Token: "); });
    messaging.MessageReceived.Subscribe(
        this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
}

void PluginSystem::StartReview() {
    _playReviewInfo ? ReviewInProgressAfter() : OpenStoreListing();
}

void PluginSystem::ReviewInProgressBefore() {
    const auto keep = [this](std::optional<std::string> ticket) { _playReviewInfo = std::move(ticket); };
    // Where the platform has no review service, no ticket is ever stored.
    if (const auto review = PlatformServices::Current().review) review->RequestReviewFlow(WhileAlive(this, keep));
}

void PluginSystem::ReviewInProgressAfter() {
    // Needs a ticket, which StartReview has checked. Taking it out sends the next StartReview to
    // the store page.
    const std::string ticket = *std::exchange(_playReviewInfo, std::nullopt);
    PlatformServices::Current().review->LaunchReviewFlow(ticket, WhileAlive(this, [](bool succeeded) {
                                                             // A dialog that fails to launch falls back to the
                                                             // store page.
                                                             if (!succeeded) OpenStoreListing();
                                                         }));
}
