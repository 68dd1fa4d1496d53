#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// A product of the shop.
struct ShopData : RewardSlots<ShopData> {
    int idx = 0;
    /// Config::SHOP_CATEGORY.
    int category = 0;
    std::string name, img;
    int package_type = 0;
    int order = 0;
    /// 1 while it is on sale.
    int sale = 0;
    /// The purchase limit; 0 is unlimited.
    int sell_count = 0;
    int reset_type = 0, reset_time = 0;
    /// The product is timed when neither is "none".
    std::string start_date, end_date;
    /// Config::SHOP_PRICE_DIVISION.
    int price_division = 0;
    int price_type = 0, price_idx = 0, price_value = 0;
    /// The stores' product ids.
    std::string billcode_aos, billcode_ios;
    int item_type1 = 0, item_type2 = 0, item_type3 = 0, item_type4 = 0, item_type5 = 0;
    int item_idx1 = 0, item_idx2 = 0, item_idx3 = 0, item_idx4 = 0, item_idx5 = 0;
    uint64_t item_count1 = 0, item_count2 = 0, item_count3 = 0, item_count4 = 0, item_count5 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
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
    int idx = 0;
    int end_time = 0;
    int type = 0;
    /// The hero card shown with the offer; 0 hides its HUD button.
    int condition1 = 0;
    int condition2 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class TimingPackage final : public Table<TimingPackageData, int> {};

/// The reward of level-up package `idx` at player level `level`.
struct LevelupPackageData : RewardSlots<LevelupPackageData> {
    int idx = 0;
    int level = 0;
    int item_type1 = 0, item_idx1 = 0, item_count1 = 0;
    int item_type2 = 0, item_idx2 = 0, item_count2 = 0;

    PairKey Key() const { return {idx, level}; }
    void SetData(const Value& row);
    std::array<RewardSlot, 2> Rewards() const;
};
class LevelupPackage final : public Table<LevelupPackageData, PairKey> {};

}  // namespace Zun
