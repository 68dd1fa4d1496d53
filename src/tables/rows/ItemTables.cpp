/*
 * Turns numbered columns into arrays, so that item rewards, equipment options and level costs can
 * be taken by position. Option indexes run from 0 to 2 but cost indexes from 1 to 28, and `at`
 * throws std::out_of_range beyond them.
 */
#include "tables/rows/ItemTables.h"

namespace Zun {

std::array<RewardSlot, 6> ItemData::Rewards() const {
    return {{{item_type1, item_idx1, item_count1},
             {item_type2, item_idx2, item_count2},
             {item_type3, item_idx3, item_count3},
             {item_type4, item_idx4, item_count4},
             {item_type5, item_idx5, item_count5},
             {item_type6, item_idx6, item_count6}}};
}

int EquipmentData::GetBuffIdx(int index) const {
    return std::array{get_idx1, get_idx2, get_idx3}.at(index);
}

float EquipmentData::GetBuffValue(int index) const {
    return std::array{get_value1, get_value2, get_value3}.at(index);
}

// Takes the same index as GetBuffIdx and GetBuffValue, so one index describes one option.
float EquipmentData::GetBuffLevelAddValue(int index) const {
    return std::array{get_lv_value1, get_lv_value2, get_lv_value3}.at(index);
}

// Index 1 picks `m_value_1`. For 0 the unsigned subtraction wraps to the largest size_t, which
// `at` rejects.
int EquipmentLevelData::GetMaterialValue(int index) const {
    return std::array{m_value_1,  m_value_2,  m_value_3,  m_value_4,  m_value_5,  m_value_6,  m_value_7,
                      m_value_8,  m_value_9,  m_value_10, m_value_11, m_value_12, m_value_13, m_value_14,
                      m_value_15, m_value_16, m_value_17, m_value_18, m_value_19, m_value_20, m_value_21,
                      m_value_22, m_value_23, m_value_24, m_value_25, m_value_26, m_value_27, m_value_28}
        .at(index - size_t{1});
}

}  // namespace Zun
