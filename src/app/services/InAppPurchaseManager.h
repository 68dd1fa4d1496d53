#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "platform/Store.h"

namespace Zun {

/// Buys the shop's paid products from the platform's store and forwards the receipts to the game server, which grants
/// the goods. A purchase stays pending in the store until the server has answered, so none is lost.
class InAppPurchaseManager : public Component {
public:
    enum class Result { Failed, Success };
    using Callback = std::function<void(Result)>;

    /// Starts the store with the paid products of the `Shop` table, unless that has been tried already.
    void InitializePurchasing();
    /// Sends the server whatever was paid for but never answered. An account must be loaded.
    void ForwardPendingPurchases();

    /// `productId` is a shop row's `billcode_aos` and `shopIndex` its `idx`. `callback` is called exactly once, perhaps
    /// before this returns; `Success` means that the server accepted the purchase.
    void BuyProductID(const std::string& productId, int shopIndex, Callback callback);
    /// Null when the store lacks it or is not ready. Show its `localizedPriceString`.
    const StoreProduct* GetProduct(const std::string& productId) const;
    /// Only Apple's store can; elsewhere it fails at once.
    void RestorePurchase(Callback callback);

private:
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void Forward(const StorePurchase& purchase, int shopIndex, const Callback& answer);

    bool started_ = false;
    bool ready_ = false;
    /// The purchase that the store is busy with, and its buyer.
    std::string productId_;
    int tableIdx = 0;
    Callback onCompeleteAction;
    Subscription restoreWait_;
    /// The transactions on their way to the server.
    std::set<std::string> forwarding_;
};

}  // namespace Zun
