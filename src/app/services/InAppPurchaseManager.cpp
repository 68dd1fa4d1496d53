/*
 * Carries a purchase from the store to the game server and back to the buyer's callback.
 * InitializePurchasing subscribes to the store's events; BuyProductID and RestorePurchase park a
 * callback in onCompeleteAction, which ProcessPurchase, OnPurchaseFailed or the restore timer
 * takes out again. Every purchase, whether bought, restored or left pending, ends in Forward,
 * which sends the receipt and confirms the purchase in the store only after a reply. One callback
 * waits at a time, and a newer request fails the older one.
 */
#include "app/services/InAppPurchaseManager.h"

#include "app/services/Receipts.h"
#include "engine/reactive/Timer.h"
#include "framework/GameRoot.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "platform/PlatformServices.h"
#include "server/requests/ShopRequests.h"
#include "tables/rows/ShopTables.h"

namespace Zun {
namespace {

using Result = InAppPurchaseManager::Result;

constexpr char kListCurrency[] = "USD";
constexpr double kRestoreSeconds = 5;

StoreSdk& Store() {
    return *PlatformServices::Current().store;
}

std::vector<StoreProduct> Catalogue() {
    std::vector<StoreProduct> products;
    for (const ShopData& row : GetTable<Shop>().DataList()) {
        if (row.price_division != Config::ToInt(Config::SHOP_PRICE_DIVISION::INAPP)) continue;
        const std::string shown = row.BuyPrice();
        std::string number = shown;
        // Keeps digits and dots only, so a shown price of "$4.99" gives "4.99" and "1,100" gives
        // "1100". The text as shown is passed along beside it.
        std::erase_if(number, [](char c) { return c != '.' && (c < '0' || c > '9'); });
        products.push_back({row.billcode_aos, number, shown, kListCurrency});
    }
    return products;
}

/// The shop row of a purchase that nobody is waiting for. Where rows share a product, its payload tells them apart.
int ShopIndexOf(const StorePurchase& purchase) {
    int index = 0;
    for (const ShopData& row : GetTable<Shop>().DataList()) {
        if (row.billcode_aos != purchase.productId) continue;
        // The first matching row is the fallback and a payload match replaces it. With rows 12 and
        // 15 on one product, payload "15" gives 15, while an unknown payload gives 12. No matching
        // row gives 0.
        if (index == 0 || std::to_string(row.idx) == purchase.developerPayload) index = row.idx;
    }
    return index;
}

/// Passes on the first result only, and takes an empty callback.
InAppPurchaseManager::Callback Once(InAppPurchaseManager::Callback callback) {
    // Copies of a std::function would each hold their own callback, so they share one through the
    // pointer. It is emptied before the call, so a callback that leads back here is not run twice.
    return [waiting = std::make_shared<InAppPurchaseManager::Callback>(std::move(callback))](Result result) {
        if (const auto answer = std::exchange(*waiting, nullptr)) answer(result);
    };
}

}  // namespace

void InAppPurchaseManager::InitializePurchasing() {
    if (std::exchange(started_, true)) return;
    // The subscriptions come before Initialize, so an event raised during that call is not missed.
    Store().Initialized.Subscribe(this, [this] {
        Log::Info("OnInitialized : PASS");
        ready_ = true;
        ForwardPendingPurchases();
    });
    Store().InitializeFailed.Subscribe(this, [](const std::string& reason) {
        Log::Warning("OnInitializeFailed InitializationFailureReason:{}", reason);
    });
    Store().Purchased.Subscribe(this, [this](const StorePurchase& purchase) { ProcessPurchase(purchase); });
    Store().PurchaseFailed.Subscribe(
        this, [this](const std::string& id, const std::string& reason) { OnPurchaseFailed(id, reason); });
    Store().Initialize(Catalogue());
}

void InAppPurchaseManager::ForwardPendingPurchases() {
    if (!ready_) return;
    for (const StorePurchase& purchase : Store().PendingPurchases()) {
        Log::Info("Recovery Transaction");
        // Nobody waits for these, hence the empty callback. Calling this again while a transaction
        // is on its way is harmless, because Forward turns away ids it already holds.
        Forward(purchase, ShopIndexOf(purchase), Once(nullptr));
    }
}

const StoreProduct* InAppPurchaseManager::GetProduct(const std::string& productId) const {
    if (ready_ && !productId.empty()) return Store().FindProduct(productId);
    if (!ready_) Log::Error("storeController == null{}", productId);
    Log::Error("product attempted to get unknown product {}", productId);
    return nullptr;
}

void InAppPurchaseManager::BuyProductID(const std::string& productId, int shopIndex, Callback callback) {
    const Callback answer = Once(std::move(callback));
    if (!ready_) {
        Log::Warning("BuyProductID FAIL. Not initialized.");
        return answer(Result::Failed);
    }
    const StoreProduct* product = Store().FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return answer(Result::Failed);
    }

    Log::Info("Purchasing product asychronously: '{}'", product->id);
    // A restore timer left running would fail this buyer's callback, and ProcessPurchase would
    // take the purchase for a restored one.
    restoreWait_.Dispose();
    if (const Callback replaced = std::exchange(onCompeleteAction, answer)) replaced(Result::Failed);
    // Set before the store is called, since ProcessPurchase compares against them. The index also
    // travels as the payload, from which ShopIndexOf can find the row when these fields no longer
    // hold it.
    productId_ = productId;
    tableIdx = shopIndex;
    try {
        Store().InitiatePurchase(*product, std::to_string(shopIndex));
    } catch (const std::exception& error) {
        Log::Warning("BuyProductID: FAIL. Exception during purchase. {}", error.what());
        onCompeleteAction = nullptr;
        answer(Result::Failed);
    }
}

void InAppPurchaseManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    if (const Callback answer = std::exchange(onCompeleteAction, nullptr)) answer(Result::Failed);
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
}

// While the restore timer runs, the first purchase to arrive answers the waiting callback, and
// later ones find none. Otherwise the callback is taken only if the product is the one being
// bought; any other purchase is still forwarded, with its row looked up, and the buyer goes on
// waiting.
void InAppPurchaseManager::ProcessPurchase(const StorePurchase& purchase) {
    const bool restored = restoreWait_.IsActive();
    const bool bought = !restored && onCompeleteAction && purchase.productId == productId_;
    const Callback answer = bought || restored ? std::exchange(onCompeleteAction, nullptr) : nullptr;
    Forward(purchase, bought ? tableIdx : ShopIndexOf(purchase), Once(answer));
}

void InAppPurchaseManager::Forward(const StorePurchase& purchase, int shopIndex, const Callback& answer) {
    const StoreProduct* product = ready_ ? Store().FindProduct(purchase.productId) : nullptr;
    if (!product || purchase.receipt.empty()) {
        Log::Write(Log::Level::Warning, product ? "Attempted to process purchase with no receipt: ignoring"
                                                : "Attempted to process purchase with unknown product. Ignoring");
        return answer(Result::Failed);
    }
    const std::string transaction = purchase.transactionId;
    // The game is checked first, so an id is not recorded before an account is loaded. Insertion
    // fails for a transaction already on its way, which keeps one receipt from being sent twice at
    // once. Either way the purchase stays unconfirmed in the store.
    if (!GameRoot::Instance().IsGameLoaded() || !forwarding_.insert(transaction).second) return answer(Result::Failed);
    Log::Info("Processing transaction: {}", transaction);

    // Forgetting the id without confirming lets a later ForwardPendingPurchases send the same
    // purchase again.
    const auto keepPending = [this, transaction, answer] {
        forwarding_.erase(transaction);
        answer(Result::Failed);
    };
    const auto conclusionOf = [=, this](const ISendData& sent) {
        const auto conclude = [=, this](const Reply& reply) {
            // A reply that tests false counts as no answer and keeps the purchase pending. Any
            // other reply confirms it, even a refusal, so the store stops offering it; only a
            // success is logged as a sale.
            if (!reply) return keepPending();
            forwarding_.erase(transaction);
            Store().ConfirmPendingPurchase(transaction);
            if (reply.Succeeded()) ZunAnalyticsProp::LogInAppEvent(sent.priceCode, sent.productId, sent.price);
            answer(reply.Succeeded() ? Result::Success : Result::Failed);
        };
        return ReplyCallback(this, conclude, keepPending);
    };
    const bool sent = Guarded([&] {
        if (Store().GetKind() == StoreSdk::Kind::Apple) {
            const AppleSendData data = Receipts::ReadApple(purchase, *product, shopIndex);
            Server<ShopRequests>().SendBuyUserShopAppleInApp(data, conclusionOf(data));
        } else {
            const GoogleSendData data = Receipts::ReadGoogle(purchase, *product, shopIndex);
            Server<ShopRequests>().SendBuyUserShopGoogleInApp(data, conclusionOf(data));
        }
    });
    // Without this, a failure while reading the receipt or sending would leave the id in
    // forwarding_, and later attempts would be turned away.
    if (!sent) keepPending();
}

void InAppPurchaseManager::RestorePurchase(Callback callback) {
    const Callback answer = Once(std::move(callback));
    if (!ready_ || Store().GetKind() != StoreSdk::Kind::Apple) {
        Log::Warning("RestorePurchases FAIL. {}", ready_ ? "Not supported on this platform." : "Not initialized.");
        return answer(Result::Failed);
    }
    Log::Info("RestorePurchases started ...");
    if (const Callback replaced = std::exchange(onCompeleteAction, answer)) replaced(Result::Failed);
    // The timer of an earlier restore would otherwise cut the new wait short.
    restoreWait_.Dispose();
    // Fails the restore if no purchase has taken the callback within 5 seconds. The store's own
    // result below is only logged and answers nobody.
    restoreWait_ = Timer::After(this, kRestoreSeconds, [this] {
        if (const Callback waiting = std::exchange(onCompeleteAction, nullptr)) waiting(Result::Failed);
    });
    Store().RestoreTransactions([](bool result) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  result);
    });
}

}  // namespace Zun
