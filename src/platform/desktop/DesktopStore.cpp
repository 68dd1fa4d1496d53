/*
 * Sells products by asking for a confirmation and writing the receipt itself. A confirmed purchase
 * goes to `Sell`, which adds it to a list kept as JSON text in the preferences and only then emits
 * `Purchased`. No list is held in memory: each step reads it from the preferences, changes it and
 * writes it back whole. A purchase therefore stays pending until `ConfirmPendingPurchase` removes
 * it by its transaction id.
 */
#include "platform/desktop/DesktopStore.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "platform/Settings.h"

namespace {

constexpr char kPendingKey[] = "PendingPurchases";
/// By this the local server knows a receipt that it may accept without a real store's word.
constexpr char kSignature[] = "desktop-store";
constexpr std::size_t kOrderIdBytes = 12;

class DesktopStorePanel : public Component {
public:
    // Both buttons end in the same function, which destroys the panel's node first and then passes
    // the answer on from its own copy of `answer`.
    void Ask(const std::string& price, std::function<void(bool)> answer) {
        const auto end = [this, answer](bool confirmed) {
            GetNode().Destroy();
            answer(confirmed);
        };
        TextPrice->SetText(price);
        BtnBuy->OnClick(this, [end] { end(true); });
        BtnCancel->OnClick(this, [end] { end(false); });
    }

private:
    Ref<Label> TextPrice{this, "TextPrice"};
    Ref<Button> BtnBuy{this, "BtnBuy"};
    Ref<Button> BtnCancel{this, "BtnCancel"};
};

REGISTER_COMPONENT(DesktopStorePanel);

// JSON text within JSON text: the order is a string inside the payload, and the payload is a
// string inside the receipt, so a reader has to parse three times. The order id also serves as the
// transaction id and the purchase token, so the three agree.
std::string MakeReceipt(const std::string& productId, const std::string& orderId) {
    const Value order{{"orderId", orderId},      {"packageName", Settings::kPackageName},
                      {"productId", productId},  {"purchaseTime", DateTime::UtcNow().ToUnixMilliseconds()},
                      {"purchaseState", 0},      {"acknowledged", false},
                      {"purchaseToken", orderId}};
    const Value payload{{"json", order.ToJson()}, {"signature", kSignature}};
    return Value{{"Store", "Desktop"}, {"TransactionID", orderId}, {"Payload", payload.ToJson()}}.ToJson();
}

// Replaces the whole saved list, so callers pass every purchase that is still pending. The names
// are bound by the order of the fields in `StorePurchase`, and the keys must match those that
// `PendingPurchases` reads.
void SavePending(const std::vector<StorePurchase>& purchases) {
    Value list = Value::List();
    for (const auto& [product, transaction, receipt, payload] : purchases)
        list.Add({{"product", product}, {"transaction", transaction}, {"receipt", receipt}, {"payload", payload}});
    Preferences::Current().SetString(kPendingKey, list.ToJson());
}

}  // namespace

void DesktopStore::Initialize(std::vector<StoreProduct> catalogue) {
    catalogue_ = std::move(catalogue);
    // The catalogue is in place by now, so a listener can already call `FindProduct`.
    Initialized.Emit();
}

// The pointer leads into `catalogue_` and holds until the next `Initialize` replaces it. An
// unknown id gives null.
const StoreProduct* DesktopStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(catalogue_, id, &StoreProduct::id);
    return found == catalogue_.end() ? nullptr : &*found;
}

void DesktopStore::InitiatePurchase(const StoreProduct& product, const std::string& developerPayload) {
    // The answer comes later, so the id is copied instead of keeping the reference to the product.
    Ask(product, WhileAlive(this, [this, id = product.id, developerPayload](bool confirmed) {
            confirmed ? Sell(id, developerPayload) : PurchaseFailed.Emit(id, "UserCancelled");
        }));
}

void DesktopStore::Ask(const StoreProduct& product, std::function<void(bool)> answer) {
    Layouts::Load<DesktopStorePanel>("DesktopStorePanel", Scene::Current().Root())
        .Ask(product.localizedPriceString, std::move(answer));
}

void DesktopStore::Sell(const std::string& productId, const std::string& developerPayload) {
    const std::string orderId = Random::SecureHex(kOrderIdBytes);
    std::vector<StorePurchase> pending = PendingPurchases();
    pending.push_back({productId, orderId, MakeReceipt(productId, orderId), developerPayload});
    // Saved before anyone hears of it: a listener may confirm the purchase while `Purchased` is
    // being emitted, and a save after that would bring it back as pending.
    SavePending(pending);
    Purchased.Emit(pending.back());
}

std::vector<StorePurchase> DesktopStore::PendingPurchases() const {
    std::vector<StorePurchase> purchases;
    // `purchases` is declared outside the guarded part, so entries added before a failure are
    // still in it.
    Guarded([&] {
        const Value list = Value::FromJson(Preferences::Current().GetString(kPendingKey, "[]"));
        for (const Value& saved : list.Items()) {
            purchases.push_back({saved["product"].AsString(), saved["transaction"].AsString(),
                                 saved["receipt"].AsString(), saved["payload"].AsString()});
        }
    });
    return purchases;
}

void DesktopStore::ConfirmPendingPurchase(const std::string& transactionId) {
    std::vector<StorePurchase> pending = PendingPurchases();
    // An unknown id removes nothing, so confirming twice ends the same as confirming once.
    std::erase_if(pending, [&](const StorePurchase& purchase) { return purchase.transactionId == transactionId; });
    SavePending(pending);
}
