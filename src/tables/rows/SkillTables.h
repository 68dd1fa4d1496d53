#pragma once

#include <string>

#include "tables/Tables.h"

namespace Zun {

/// A skill of a hero or a monster. The zero row is the empty skill.
struct CharacterSkillData {
    int idx = 0;
    int max_level = 0;
    /// Text keys; `desc` takes `hit_count` as {0}.
    std::string name, desc, desc2;
    std::string icon;
    /// Config::TYPE_ATTACK.
    int atk_type = 0;
    /// Seconds.
    float cooltime = 0;
    /// Config::TYPE_SHOW_EFFECT.
    int target = 0;
    /// The distance within which the automatic battle casts it.
    int range = 0;
    /// The area that it hits.
    int atk_range = 0, width = 0, angle = 0;
    int hit_count = 0;
    /// Damage at level 0, and per level.
    float value = 0, value_add = 0;
    /// Config::TYPE_BUFF, 0 for none.
    int buff_id = 0;
    /// The buff at level 0, and per level.
    float buff_value = 0, buff_value_add = 0;
    int buff_time = 0;
    std::string projectile;
    /// The skeleton of the effect and its animation.
    std::string effect, effect_ani;
    std::string projectile_sound, effect_sound;
    int layer = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
    /// Makes this the empty skill.
    void InitData() { *this = {}; }
};
class CharacterSkill final : public Table<CharacterSkillData, int> {};

/// The cost of raising a skill from level `lv`. The last row is the main hero's highest skill level.
struct CharacterSkillLevelData {
    int lv = 0;
    /// The item that the main hero pays, and how many.
    int main_m_type = 0, main_m_id = 0, main_m_value = 0;
    /// Copies of its card that a link hero pays; 0 when the level cannot be raised.
    int link_m_value = 0;

    int Key() const { return lv; }
    void SetData(const Value& row);
};
class CharacterSkillLevel final : public Table<CharacterSkillLevelData, int> {};

}  // namespace Zun
