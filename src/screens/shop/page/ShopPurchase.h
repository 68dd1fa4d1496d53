#pragma once

#include "engine/reactive/Subscription.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "tables/rows/ShopTables.h"

/// The ways of paying for a product. The server takes the price and mails the goods; no callback outlives `owner`.
namespace ShopPurchase {

inline Config::SHOP_PRICE_DIVISION Division(const Zun::ShopData& row) {
    return static_cast<Config::SHOP_PRICE_DIVISION>(row.price_division);
}

/// The store's price, or the bill code when the store has no such product.
std::string StorePrice(const Zun::ShopData& row);

/// Buys from the store behind the screen lock, and toasts the outcome.
void InApp(Owner owner, const Zun::ShopData& row, Action onSuccess);

/// Plays a rewarded ad, then asks for the product. `onSent` follows the report of the ad, and `onReply` any answer to
/// the request.
void ByAd(Owner owner, const Zun::ShopData& row, ZunAnalyticsProp::TYPE_AD placement, Action onReply,
          Action onSent = nullptr);

}  // namespace ShopPurchase
