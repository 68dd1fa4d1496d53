#include "tables/rows/ReserveTables.h"

#include <array>

#include "tables/Columns.h"

namespace Zun {

void CharacterEvolutionData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, c_idx, e_level);
    OPTIONAL_COLUMNS(row, max_level, f_ruby_count, mt_grade, mt_c_idx, mt_c_count, pv_increase1, pv_increase2,
                     pv_increase3);
}

float CharacterEvolutionData::GetPassiveIncrease(int index) const {
    return std::array{pv_increase1, pv_increase2, pv_increase3}.at(index);
}

void CharacterLinkData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, character_idx);
    OPTIONAL_COLUMNS(row, cooltime, start_skill, slot_max, slot_attr1, slot_attr2, slot_attr3, slot_attr4, buff_id1,
                     buff_id2, buff_id3, buff_id4, buff_value1, buff_value2, buff_value3, buff_value4);
}

float CharacterLinkData::GetSlotAttribute(int index) const {
    return static_cast<float>(std::array{slot_attr1, slot_attr2, slot_attr3}.at(index));
}

int CharacterLinkData::GetBuffIdx(int index) const {
    return std::array{buff_id1, buff_id2, buff_id3}.at(index);
}

float CharacterLinkData::GetBuffValue(int index) const {
    return std::array{buff_value1, buff_value2, buff_value3}.at(index);
}

void CharacterMasteryData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, buff_idx, level, value, m_point, next_buff1, next_buff2, next_buff3);
}

void EquipmentReinforceData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, r_level);
    OPTIONAL_COLUMNS(row, m_equip_value, m_rebirth_value, prob);
}

}  // namespace Zun
