#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// An item of kind TYPE_ITEM::ITEM. Level gift boxes list their contents.
struct ItemData : RewardSlots<ItemData> {
    int idx = 0;
    std::string itemname, itemdesc, icon;
    /// The player level that opens the box.
    int limit_level = 0;
    int item_type1 = 0, item_type2 = 0, item_type3 = 0, item_type4 = 0, item_type5 = 0, item_type6 = 0;
    int item_idx1 = 0, item_idx2 = 0, item_idx3 = 0, item_idx4 = 0, item_idx5 = 0, item_idx6 = 0;
    uint64_t item_count1 = 0, item_count2 = 0, item_count3 = 0, item_count4 = 0, item_count5 = 0, item_count6 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
    std::array<RewardSlot, 6> Rewards() const;
};
class Item final : public Table<ItemData, int> {};

/// An entry of a random-reward group. The server draws; the client shows the chances.
struct ItemRandomData {
    int group = 0;
    int idx = 0;
    int type = 0;
    int i_type = 0, i_idx = 0;
    uint64_t i_cnt = 0;
    /// In ten-thousandths of a percent.
    int i_prob = 0;

    PairKey Key() const { return {group, idx}; }
    void SetData(const Value& row);
};
class ItemRandom final : public Table<ItemRandomData, PairKey> {};

/// A piece of equipment.
struct EquipmentData {
    int idx = 0;
    /// Config::TYPE_EQUIPMENT.
    int type = 0;
    std::string name, icon;
    /// The Config::TYPE_GRADE and the step within it.
    int grade1 = 0, grade2 = 0;
    /// Rank among the pieces of its type; picks the cost column of EquipmentLevel.
    int order = 0;
    /// The main buff (Config::TYPE_BUFF), its value at level 1 and per level.
    int equip_idx = 0;
    float equip_value = 0, equip_lv_value = 0;
    /// The three options, likewise.
    int get_idx1 = 0, get_idx2 = 0, get_idx3 = 0;
    float get_value1 = 0, get_value2 = 0, get_value3 = 0;
    float get_lv_value1 = 0, get_lv_value2 = 0, get_lv_value3 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
    int GetBuffIdx(int index) const;
    float GetBuffValue(int index) const;
    float GetBuffLevelAddValue(int index) const;
};
class Equipment final : public Table<EquipmentData, int> {};

/// The material that raises equipment from `level`. The last row is the highest level.
struct EquipmentLevelData {
    int level = 0;
    int m_value_1 = 0, m_value_2 = 0, m_value_3 = 0, m_value_4 = 0, m_value_5 = 0, m_value_6 = 0, m_value_7 = 0,
        m_value_8 = 0, m_value_9 = 0, m_value_10 = 0, m_value_11 = 0, m_value_12 = 0, m_value_13 = 0, m_value_14 = 0,
        m_value_15 = 0, m_value_16 = 0, m_value_17 = 0, m_value_18 = 0, m_value_19 = 0, m_value_20 = 0, m_value_21 = 0,
        m_value_22 = 0, m_value_23 = 0, m_value_24 = 0, m_value_25 = 0, m_value_26 = 0, m_value_27 = 0, m_value_28 = 0;

    int Key() const { return level; }
    void SetData(const Value& row);
    /// The cost for a piece whose `order` is `index`, from 1 to 28.
    int GetMaterialValue(int index) const;
};
class EquipmentLevel final : public Table<EquipmentLevelData, int> {};

/// The card exchange for one grade, keyed by (TYPE_ITEM::CARD_GRADE, grade).
struct ExchangeData {
    int type = 0;
    int material_idx = 0;
    int material_count = 0;
    /// The outcome of a higher grade.
    int result1_type = 0, result1_idx = 0, result1_default_count = 0;
    float result1_prob = 0;
    /// The outcome of the same grade.
    int result2_type = 0, result2_idx = 0, result2_default_count = 0;
    float result2_discount_rate = 0, result2_prob = 0;

    PairKey Key() const { return {type, material_idx}; }
    void SetData(const Value& row);
};
class Exchange final : public Table<ExchangeData, PairKey> {};

}  // namespace Zun
