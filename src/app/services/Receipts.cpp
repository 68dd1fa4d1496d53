/*
 * Unpacks a purchase receipt into the record the game server is sent. Both readers take the common
 * fields from Describe and the inner text of the receipt from PayloadOf. The Google reader goes on
 * to parse that text and the order inside it, while the Apple reader passes the text on unparsed.
 */
#include "app/services/Receipts.h"

#include <algorithm>

#include "engine/core/Value.h"
#include "platform/Settings.h"

namespace Receipts {
namespace {

ISendData Describe(const StorePurchase& purchase, const StoreProduct& product, int shopIndex) {
    std::string price = product.localizedPrice;
    // Each comma becomes a point, so "4,99" is sent as "4.99".
    std::ranges::replace(price, ',', '.');
    return {purchase.transactionId, Settings::kPackageName, product.id, shopIndex, product.isoCurrencyCode, price};
}

std::string PayloadOf(const StorePurchase& purchase) {
    return Value::FromJson(purchase.receipt)["Payload"].AsString();
}

/// Receipts write a number with or without quotes.
std::int64_t ReadNumber(const Value& value) {
    // A quoted number is parsed once more as JSON: the string "1700" gives the integer 1700.
    return value.IsString() ? Value::FromJson(value.AsString()).AsInt64() : value.AsInt64();
}

}  // namespace

GoogleSendData ReadGoogle(const StorePurchase& purchase, const StoreProduct& product, int shopIndex) {
    const Value payload = Value::FromJson(PayloadOf(purchase));
    // The order is itself JSON text inside the payload and needs its own parse; the signature
    // stays one level up, beside it.
    const Value order = Value::FromJson(payload["json"].AsString());
    GoogleSendData data{Describe(purchase, product, shopIndex)};
    data.orderId = order["orderId"].AsString();
    data.packageName = order["packageName"].AsString();
    data.productId = order["productId"].AsString();
    data.purchaseTime = ReadNumber(order["purchaseTime"]);
    data.purchaseState = ReadNumber(order["purchaseState"]);
    // An order without this field counts as not acknowledged.
    data.acknowledged = order.Get("acknowledged", false).AsBool();
    data.purchaseToken = order["purchaseToken"].AsString();
    data.signature = payload["signature"].AsString();
    return data;
}

AppleSendData ReadApple(const StorePurchase& purchase, const StoreProduct& product, int shopIndex) {
    return {Describe(purchase, product, shopIndex), PayloadOf(purchase)};
}

}  // namespace Receipts
