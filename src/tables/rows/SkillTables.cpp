/*
 * Hands the columns of each row to REQUIRED_COLUMNS in the order in which the header's TABLE_ROW
 * declares them. The two lists name the same columns and have to change together.
 */
#include "tables/rows/SkillTables.h"

#include "tables/Columns.h"

namespace Zun {

void CharacterSkillData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, max_level, name, desc, desc2, icon, atk_type, cooltime, target, range, atk_range, width,
                     angle, hit_count, value, value_add, buff_id, buff_value, buff_value_add, buff_time, projectile,
                     effect, effect_ani, projectile_sound, effect_sound, layer);
}

void CharacterSkillLevelData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, lv, main_m_type, main_m_id, main_m_value, link_m_value);
}

}  // namespace Zun
