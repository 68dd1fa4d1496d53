// The shop, and purchases paid through a store.

#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerShop.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/ShopRequests.h"
#include "tables/Tables.h"
#include "tables/rows/ShopTables.h"

using namespace Handlers;
using Config::BUY_SHOP_PLATFORM;

namespace {

/// How many of each product of a category the player has bought.
struct Stock {
    Config::SHOP_CATEGORY category;
    // Each pair is a product's index and the number bought, in that order. ApplyStock unpacks them
    // the same way.
    std::vector<std::pair<int, int>> counts;
};

Stock ReadStock(const Reply& reply) {
    return {reply.Enum<Config::SHOP_CATEGORY>("Category"), ReadAll(reply, "ShopList", [](const Reply& product) {
                return std::pair(product.Int("Index"), product.Int("Count"));
            })};
}

// Writes only the products that the reply lists. This function does not clear the others, so a
// purchase reply may name just the product that changed.
void ApplyStock(const Stock& stock) {
    for (const auto& [index, count] : stock.counts) UserData<PlayerShop>().SetUserShop(stock.category, index, count);
}

void OnGetUserShopDataList(const Reply& reply, const ReplyCallback& callback) {
    ApplyStock(ReadStock(reply));
    callback(reply);
}

/// What was bought arrives by mail. The totals are those of the price, so a caller spends nothing itself.
void OnBuyUserShop(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        // Stock and totals are both read before either is applied, so the store is not left with a
        // new count and an old balance if reading stops halfway.
        const Stock stock = ReadStock(reply);
        // The totals may be missing from an accepted reply. An empty list then stands in, and no
        // balance is changed.
        const std::vector<ItemInfo> totals =
            reply.Has("ResultDatas") ? ReadItems(reply, "ResultDatas") : std::vector<ItemInfo>();
        ApplyStock(stock);
        ApplyTotals(totals);
        RedDotSystem::Instance().SetActiveOn(RedDotSystem::TYPE_NOTI::MAILBOX_OK_REWARD, 0);
        UIHelper::ToastKey("str_mailbox_notice");
    }
    callback(reply);
}

// PostPurchase looks the product up in the shop table, so a store purchase can be forwarded only
// once the game is initialized and the tables exist.
bool CanForwardPurchases() {
    return GameRoot::Instance().IsInit && Zun::Tables::Exists();
}

}  // namespace

void ShopRequests::SendGetUserShopDataList(Config::SHOP_CATEGORY type, Callback callback) {
    Post(Api::Named("GetUserShopDataList"), {type}, OnGetUserShopDataList, callback);
}

void ShopRequests::SendBuyUserShop(int idx, Callback callback) {
    // Only the product's index is set. The receipt fields keep their defaults, as this purchase
    // does not go through a store.
    PostPurchase(BUY_SHOP_PLATFORM::NOT_INAPP, {{.itemidx = idx}}, callback);
}

void ShopRequests::SendBuyUserShopGoogleInApp(const GoogleSendData& inAppData, Callback callback) {
    // Calls back without a reply and posts nothing. The caller must not take this call as a sign
    // that the purchase reached the server.
    if (!CanForwardPurchases()) return callback();
    PostPurchase(BUY_SHOP_PLATFORM::AOS, inAppData, callback);
}

void ShopRequests::SendBuyUserShopAppleInApp(const AppleSendData& inAppData, Callback callback) {
    if (!CanForwardPurchases()) return callback();
    GoogleSendData purchase{inAppData};
    // The Apple receipt travels in the signature field, since PostPurchase has no separate value
    // for it. The platform value tells the two apart.
    purchase.signature = inAppData.receipt;
    PostPurchase(BUY_SHOP_PLATFORM::IOS, purchase, callback);
}

// Every way of paying uses the keys of the fullest receipt, and leaves empty what it lacks.
void ShopRequests::PostPurchase(BUY_SHOP_PLATFORM platform, const GoogleSendData& purchase, Callback callback) {
    // The values are listed without their names, so their order matters. The category is looked up
    // from the product's index rather than taken from the caller.
    Post(Api::Named("BuyUserShop"),
         {purchase.itemidx, Zun::GetTable<Zun::Shop>().GetData(purchase.itemidx).category, platform, purchase.orderId,
          purchase.packageName, purchase.productId, purchase.purchaseTime, purchase.purchaseState,
          purchase.purchaseToken, purchase.price, purchase.priceCode, purchase.signature, purchase.acknowledged},
         OnBuyUserShop, callback);
}
