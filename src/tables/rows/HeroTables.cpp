#include "tables/rows/HeroTables.h"

#include <array>

#include "tables/Columns.h"

namespace Zun {

void CharacterData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, name, link, order, grade, atk_type, attr_type, attr_value, atk_range, atk_projectile, skill1,
                     skill2, skill3, buff_id1, buff_id2, buff_id3, buff_value1, buff_value2, buff_value3, sound);
}

int CharacterData::GetSkillIdx(int index) const {
    return std::array{skill1, skill2, skill3}.at(index);
}

int CharacterData::GetBuffIdx(int index) const {
    return std::array{buff_id1, buff_id2, buff_id3}.at(index);
}

float CharacterData::GetBuffValue(int index) const {
    return std::array{buff_value1, buff_value2, buff_value3}.at(index);
}

void CharacterLevelData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, c_level, atk_increase, crt_prob_increase, crt_dmg_increase, atk_speed_increase, hp_increase,
                     hp_healing_sec_increase, m_point_reward);
}

void CharacterRewardData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, d_type1, d_idx1, d_cnt1, d_prob1);
}

}  // namespace Zun
