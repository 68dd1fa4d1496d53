/*
 * Gathers the numbered item columns of a row into reward slots, in column order, and maps a store
 * product id to a fixed dollar price.
 */
#include "tables/rows/ShopTables.h"

namespace Zun {

std::array<RewardSlot, 5> ShopData::Rewards() const {
    return {{{item_type1, item_idx1, item_count1},
             {item_type2, item_idx2, item_count2},
             {item_type3, item_idx3, item_count3},
             {item_type4, item_idx4, item_count4},
             {item_type5, item_idx5, item_count5}}};
}

// Only billcode_aos is compared, whatever billcode_ios holds. For example, package_5900 gives
// "$4.99", and an id that is not in the table gives "-".
std::string ShopData::BuyPrice() const {
    static constexpr std::pair<std::string_view, const char*> kPrices[] = {
        {"package_1200", "$0.99"},   {"package_2500", "$1.99"},   {"package_5900", "$4.99"},
        {"package_9900", "$7.99"},   {"package_12000", "$9.99"},  {"package_33000", "$26.99"},
        {"package_59000", "$47.99"}, {"package_22000", "$17.99"},
    };
    for (const auto& [code, price] : kPrices) {
        if (code == billcode_aos) return price;
    }
    return "-";
}

std::array<RewardSlot, 2> LevelupPackageData::Rewards() const {
    return {{{item_type1, item_idx1, item_count1}, {item_type2, item_idx2, item_count2}}};
}

}  // namespace Zun
