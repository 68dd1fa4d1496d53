#pragma once

#include "framework/config/Config.h"
#include "server/PurchaseData.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// The shop, summoning and packages.
class ShopRequests : public RequestSender {
public:
    void SendGetUserShopDataList(Config::SHOP_CATEGORY type, Callback callback = {});
    void SendBuyUserShop(int idx, Callback callback = {});
    /// Before the game has loaded, the two store purchases send nothing and pass nothing, at once.
    void SendBuyUserShopGoogleInApp(const GoogleSendData& inAppData, Callback callback = {});
    void SendBuyUserShopAppleInApp(const AppleSendData& inAppData, Callback callback = {});
    void SendGetUserSummonDataList(Callback callback = {});
    /// When the reply opens the summon popup, it calls back a second time as that closes.
    void SendSummonShop(Config::SHOP_SUMMON type, int count, bool isAds, Callback callback = {});
    void SendSelectSummonShopReward(Config::SHOP_SUMMON type, int level, int index, Callback callback = {});
    void SendGetTimingPackageData(Callback callback = {});
    void SendGetLevelUPPackageList(Callback callback = {});
    /// After a success, calls back once the package has been read again.
    void SendRewardLevelUPPackage(int packageIndex, int level, Callback callback = {});
    void SendGetInsideMarketingInfo(Callback callback = {});
    void SendRewardInsideMarketing(int index, Callback callback = {});

private:
    static void PostPurchase(Config::BUY_SHOP_PLATFORM platform, const GoogleSendData& purchase, Callback callback);
};
