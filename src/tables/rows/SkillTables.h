#pragma once

#include <string>

#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// A skill of a hero or a monster. The zero row is the empty skill.
struct CharacterSkillData {
    TABLE_ROW(CharacterSkillData, Required,
        (int, idx),
        (int, max_level),
        /// Text keys; `desc` takes `hit_count` as {0}.
        (std::string, name), (std::string, desc), (std::string, desc2),
        (std::string, icon),
        /// Config::TYPE_ATTACK.
        (int, atk_type),
        /// Seconds.
        (float, cooltime),
        /// Config::TYPE_SHOW_EFFECT.
        (int, target),
        /// The distance within which the automatic battle casts it.
        (int, range),
        /// The area that it hits.
        (int, atk_range), (int, width), (int, angle),
        (int, hit_count),
        /// Damage at level 0, and per level.
        (float, value), (float, value_add),
        /// Config::TYPE_BUFF, 0 for none.
        (int, buff_id),
        /// The buff at level 0, and per level.
        (float, buff_value), (float, buff_value_add),
        (int, buff_time),
        (std::string, projectile),
        /// The skeleton of the effect and its animation.
        (std::string, effect), (std::string, effect_ani),
        (std::string, projectile_sound), (std::string, effect_sound),
        (int, layer));

    int Key() const { return idx; }
    /// Makes this the empty skill.
    void InitData() { *this = {}; }
};
class CharacterSkill final : public Table<CharacterSkillData, int> {};

/// The cost of raising a skill from level `lv`. The last row is the main hero's highest skill level.
struct CharacterSkillLevelData {
    TABLE_ROW(CharacterSkillLevelData, Required,
        (int, lv),
        /// The item that the main hero pays, and how many.
        (int, main_m_type), (int, main_m_id), (int, main_m_value),
        /// Copies of its card that a link hero pays; 0 when the level cannot be raised.
        (int, link_m_value));

    int Key() const { return lv; }
};
class CharacterSkillLevel final : public Table<CharacterSkillLevelData, int> {};

}  // namespace Zun
