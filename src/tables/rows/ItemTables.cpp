#include "tables/rows/ItemTables.h"

#include "tables/Columns.h"

namespace Zun {

void ItemData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, itemname, itemdesc, icon, limit_level, item_type1, item_type2, item_type3, item_type4,
                     item_type5, item_type6, item_idx1, item_idx2, item_idx3, item_idx4, item_idx5, item_idx6,
                     item_count1, item_count2, item_count3, item_count4, item_count5, item_count6);
}

std::array<RewardSlot, 6> ItemData::Rewards() const {
    return {{{item_type1, item_idx1, item_count1},
             {item_type2, item_idx2, item_count2},
             {item_type3, item_idx3, item_count3},
             {item_type4, item_idx4, item_count4},
             {item_type5, item_idx5, item_count5},
             {item_type6, item_idx6, item_count6}}};
}

void ItemRandomData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, group, idx, type, i_type, i_idx, i_cnt, i_prob);
}

void EquipmentData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, type, name, icon, grade1, grade2, order, equip_idx, equip_value, equip_lv_value,
                     get_idx1, get_idx2, get_idx3, get_value1, get_value2, get_value3, get_lv_value1, get_lv_value2,
                     get_lv_value3);
}

int EquipmentData::GetBuffIdx(int index) const {
    return std::array{get_idx1, get_idx2, get_idx3}.at(index);
}

float EquipmentData::GetBuffValue(int index) const {
    return std::array{get_value1, get_value2, get_value3}.at(index);
}

float EquipmentData::GetBuffLevelAddValue(int index) const {
    return std::array{get_lv_value1, get_lv_value2, get_lv_value3}.at(index);
}

void EquipmentLevelData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, level, m_value_1, m_value_2, m_value_3, m_value_4, m_value_5, m_value_6, m_value_7, m_value_8,
                     m_value_9, m_value_10, m_value_11, m_value_12, m_value_13, m_value_14, m_value_15, m_value_16,
                     m_value_17, m_value_18, m_value_19, m_value_20, m_value_21, m_value_22, m_value_23, m_value_24,
                     m_value_25, m_value_26, m_value_27, m_value_28);
}

int EquipmentLevelData::GetMaterialValue(int index) const {
    return std::array{m_value_1,  m_value_2,  m_value_3,  m_value_4,  m_value_5,  m_value_6,  m_value_7,
                      m_value_8,  m_value_9,  m_value_10, m_value_11, m_value_12, m_value_13, m_value_14,
                      m_value_15, m_value_16, m_value_17, m_value_18, m_value_19, m_value_20, m_value_21,
                      m_value_22, m_value_23, m_value_24, m_value_25, m_value_26, m_value_27, m_value_28}
        .at(index - size_t{1});
}

void ExchangeData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, type, material_idx);
    OPTIONAL_COLUMNS(row, material_count, result1_type, result1_idx, result1_default_count, result1_prob, result2_type,
                     result2_idx, result2_default_count, result2_discount_rate, result2_prob);
}

}  // namespace Zun
