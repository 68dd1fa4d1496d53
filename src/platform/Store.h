#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Subject.h"

struct StoreProduct {
    std::string id;
    /// A decimal number, written as the player's locale writes it.
    std::string localizedPrice;
    /// With its currency sign, for showing.
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = true;
};

/// Something that the player has paid for.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    /// The store's JSON text: "Store", "TransactionID" and "Payload".
    std::string receipt;
    /// What `InitiatePurchase` was given; a store may lose it.
    std::string developerPayload;
};

/// The platform's store. A purchase stays pending, from run to run, until the game confirms it.
class StoreSdk {
public:
    enum class Kind { Google, Apple };

    virtual ~StoreSdk() = default;

    /// Whose receipts it gives.
    virtual Kind GetKind() const = 0;
    /// Ends in `Initialized` or `InitializeFailed`. The store may replace the catalogue's prices with its own.
    virtual void Initialize(std::vector<StoreProduct> catalogue) = 0;
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;

    /// Ends in `Purchased` or `PurchaseFailed`.
    virtual void InitiatePurchase(const StoreProduct& product, const std::string& developerPayload) = 0;
    virtual std::vector<StorePurchase> PendingPurchases() const = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Reports earlier purchases through `Purchased` again. Only Apple's store can.
    virtual void RestoreTransactions(std::function<void(bool)> done) { done(false); }

    Subject<> Initialized;
    /// With the reason.
    Subject<std::string> InitializeFailed;
    Subject<StorePurchase> Purchased;
    /// With the product's id and the reason.
    Subject<std::string, std::string> PurchaseFailed;
};
