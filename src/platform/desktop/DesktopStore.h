#pragma once

#include "platform/Store.h"

/// A store that charges nothing: a purchase is a confirmation. Pending purchases are kept in the preferences.
class DesktopStore : public StoreSdk, public Lifetime {
public:
    Kind GetKind() const override { return Kind::Google; }
    void Initialize(std::vector<StoreProduct> catalogue) override;
    const StoreProduct* FindProduct(const std::string& id) const override;

    void InitiatePurchase(const StoreProduct& product, const std::string& developerPayload) override;
    std::vector<StorePurchase> PendingPurchases() const override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

protected:
    /// Shows the confirmation, which calls `answer` once.
    virtual void Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer);

private:
    void Sell(const std::string& productId, const std::string& developerPayload);

    std::vector<StoreProduct> catalogue_;
};
