#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/Columns.h"
#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// An item of kind TYPE_ITEM::ITEM. Level gift boxes list their contents.
struct ItemData : RewardSlots<ItemData> {
    TABLE_ROW(ItemData, Required,
        (int, idx),
        (std::string, itemname), (std::string, itemdesc), (std::string, icon),
        /// The player level that opens the box.
        (int, limit_level),
        (int, item_type1), (int, item_type2), (int, item_type3), (int, item_type4), (int, item_type5),
        (int, item_type6),
        (int, item_idx1), (int, item_idx2), (int, item_idx3), (int, item_idx4), (int, item_idx5), (int, item_idx6),
        (uint64_t, item_count1), (uint64_t, item_count2), (uint64_t, item_count3), (uint64_t, item_count4),
        (uint64_t, item_count5), (uint64_t, item_count6));

    int Key() const { return idx; }
    std::array<RewardSlot, 6> Rewards() const;
};
class Item final : public Table<ItemData, int> {};

/// An entry of a random-reward group. The server draws; the client shows the chances.
struct ItemRandomData {
    TABLE_ROW(ItemRandomData, Required,
        (int, group),
        (int, idx),
        (int, type),
        (int, i_type), (int, i_idx),
        (uint64_t, i_cnt),
        /// In ten-thousandths of a percent.
        (int, i_prob));

    PairKey Key() const { return {group, idx}; }
};
class ItemRandom final : public Table<ItemRandomData, PairKey> {};

/// A piece of equipment.
struct EquipmentData {
    TABLE_ROW(EquipmentData, Required,
        (int, idx),
        /// Config::TYPE_EQUIPMENT.
        (int, type),
        (std::string, name), (std::string, icon),
        /// The Config::TYPE_GRADE and the step within it.
        (int, grade1), (int, grade2),
        /// Rank among the pieces of its type; picks the cost column of EquipmentLevel.
        (int, order),
        /// The main buff (Config::TYPE_BUFF), its value at level 1 and per level.
        (int, equip_idx),
        (float, equip_value), (float, equip_lv_value),
        /// The three options, likewise.
        (int, get_idx1), (int, get_idx2), (int, get_idx3),
        (float, get_value1), (float, get_value2), (float, get_value3),
        (float, get_lv_value1), (float, get_lv_value2), (float, get_lv_value3));

    int Key() const { return idx; }
    int GetBuffIdx(int index) const;
    float GetBuffValue(int index) const;
    float GetBuffLevelAddValue(int index) const;
};
class Equipment final : public Table<EquipmentData, int> {};

/// The material that raises equipment from `level`. The last row is the highest level.
struct EquipmentLevelData {
    TABLE_ROW(EquipmentLevelData, Required,
        (int, level),
        (int, m_value_1), (int, m_value_2), (int, m_value_3), (int, m_value_4), (int, m_value_5), (int, m_value_6),
        (int, m_value_7), (int, m_value_8), (int, m_value_9), (int, m_value_10), (int, m_value_11), (int, m_value_12),
        (int, m_value_13), (int, m_value_14), (int, m_value_15), (int, m_value_16), (int, m_value_17),
        (int, m_value_18),
        (int, m_value_19), (int, m_value_20), (int, m_value_21), (int, m_value_22), (int, m_value_23),
        (int, m_value_24),
        (int, m_value_25), (int, m_value_26), (int, m_value_27), (int, m_value_28));

    int Key() const { return level; }
    /// The cost for a piece whose `order` is `index`, from 1 to 28.
    int GetMaterialValue(int index) const;
};
class EquipmentLevel final : public Table<EquipmentLevelData, int> {};

/// The card exchange for one grade, keyed by (TYPE_ITEM::CARD_GRADE, grade).
struct ExchangeData {
    TABLE_ROW(ExchangeData, Optional,
        (int, type, required),
        (int, material_idx, required),
        (int, material_count),
        /// The outcome of a higher grade.
        (int, result1_type), (int, result1_idx), (int, result1_default_count),
        (float, result1_prob),
        /// The outcome of the same grade.
        (int, result2_type), (int, result2_idx), (int, result2_default_count),
        (float, result2_discount_rate), (float, result2_prob));

    PairKey Key() const { return {type, material_idx}; }
};
class Exchange final : public Table<ExchangeData, PairKey> {};

}  // namespace Zun
