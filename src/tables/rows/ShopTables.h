#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/Columns.h"
#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// A product of the shop.
struct ShopData : RewardSlots<ShopData> {
    TABLE_ROW(ShopData, Required,
        (int, idx),
        /// Config::SHOP_CATEGORY.
        (int, category),
        (std::string, name), (std::string, img),
        (int, package_type),
        (int, order),
        /// 1 while it is on sale.
        (int, sale),
        /// The purchase limit; 0 is unlimited.
        (int, sell_count),
        (int, reset_type), (int, reset_time),
        /// The product is timed when neither is "none".
        (std::string, start_date), (std::string, end_date),
        /// Config::SHOP_PRICE_DIVISION.
        (int, price_division),
        (int, price_type), (int, price_idx), (int, price_value),
        /// The stores' product ids.
        (std::string, billcode_aos), (std::string, billcode_ios),
        (int, item_type1), (int, item_type2), (int, item_type3), (int, item_type4), (int, item_type5),
        (int, item_idx1), (int, item_idx2), (int, item_idx3), (int, item_idx4), (int, item_idx5),
        (uint64_t, item_count1), (uint64_t, item_count2), (uint64_t, item_count3), (uint64_t, item_count4),
        (uint64_t, item_count5));

    int Key() const { return idx; }
    std::array<RewardSlot, 5> Rewards() const;
    /// The list price of the store product, or "-".
    std::string BuyPrice() const;
};
class Shop final : public Table<ShopData, int> {};

/// The products of the other store.
using Shop_IOSData = ShopData;
class Shop_IOS final : public Table<Shop_IOSData, int> {};

/// What a timed offer shows. The Shop row of the same `idx` sells it.
struct TimingPackageData {
    TABLE_ROW(TimingPackageData, Optional,
        (int, idx, required),
        (int, end_time),
        (int, type),
        /// The hero card shown with the offer; 0 hides its HUD button.
        (int, condition1),
        (int, condition2));

    int Key() const { return idx; }
};
class TimingPackage final : public Table<TimingPackageData, int> {};

/// The reward of level-up package `idx` at player level `level`.
struct LevelupPackageData : RewardSlots<LevelupPackageData> {
    TABLE_ROW(LevelupPackageData, Optional,
        (int, idx, required),
        (int, level, required),
        (int, item_type1), (int, item_idx1), (int, item_count1),
        (int, item_type2), (int, item_idx2), (int, item_count2));

    PairKey Key() const { return {idx, level}; }
    std::array<RewardSlot, 2> Rewards() const;
};
class LevelupPackage final : public Table<LevelupPackageData, PairKey> {};

}  // namespace Zun
