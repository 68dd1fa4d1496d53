/*
 * Pays for a shop row through the platform's store or by a rewarded ad. Both ways finish in
 * callbacks that run later, so these copy the fields they need instead of holding on to `row`.
 */
#include "screens/shop/page/ShopPurchase.h"

#include "app/services/InAppPurchaseManager.h"
#include "framework/screens/UIHelper.h"
#include "player/analytics/Milestones.h"
#include "player/store/PlayerQuests.h"
#include "screens/RewardedAd.h"
#include "server/requests/ShopRequests.h"

std::string ShopPurchase::StorePrice(const Zun::ShopData& row) {
    const StoreProduct* product = GameRoot::Instance().InAppManager().GetProduct(row.billcode_aos);
    return product ? product->localizedPriceString : row.billcode_aos;
}

void ShopPurchase::InApp(Owner owner, const Zun::ShopData& row, Action onSuccess) {
    // A bill code that is empty or only blanks stops here, before the screen is locked.
    if (row.billcode_aos.find_first_not_of(" \t\r\n") == std::string::npos) return UIHelper::Toast("productIdx = null");

    using Result = Zun::InAppPurchaseManager::Result;
    const auto onComplete = [owner, category = row.category, idx = row.idx, onSuccess](Result result) {
        // Unlocks before looking at the result, so that a failed purchase frees the screen too.
        // The toast and the analytics event don't depend on the owner; only onSuccess does.
        GameRoot::Instance().UISystem().LockScreen(false);
        if (result != Result::Success) return UIHelper::ToastKey("common_buy_fail");
        UIHelper::ToastKey("common_buy_success");
        ZunAnalyticsProp::LogEventWithParameter(ZunAnalyticsProp::LogType::PURCHASE, "inapp",
                                                StageParameters({{"type", category}, {"idx", idx}, {"spot", "shop"}}));
        if (owner.IsAlive()) onSuccess();
    };
    // Locked before the purchase starts, so the unlock in onComplete can't come first.
    GameRoot::Instance().UISystem().LockScreen(true);
    GameRoot::Instance().InAppManager().BuyProductID(row.billcode_aos, row.idx, onComplete);
}

void ShopPurchase::ByAd(Owner owner, const Zun::ShopData& row, ZunAnalyticsProp::TYPE_AD placement, Action onReply,
                        Action onSent) {
    const auto onReward = [owner, idx = row.idx, onReply] {
        Server<ShopRequests>().SendBuyUserShop(idx, ReplyCallback::Waiting(owner, onReply));
        // Counted once the ad is rewarded, without waiting for the server's answer.
        UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::AD_VIEW, 1, false);
    };
    RewardedAd::Watch(owner, placement, onReward, onSent);
}
