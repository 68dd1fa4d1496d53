/*
 * Fills an attack from a unit's or a skill's table row. Both fillers replace the whole value, so
 * nothing of the previous attack or its rolls remains, whereas InitEffectInfo changes a few fields
 * in place.
 */
#include "battle/formulas/AttackData.h"

#include "framework/config/Config.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/SkillTables.h"

namespace Game::Model {

bool IsNamed(const std::string& cell) {
    return !cell.empty() && cell != Config::TABLE_STRING_EMPTY;
}

void AttackData::SetInfo(const Zun::CharacterData& unit) {
    *this = {};
    // Fields not set here keep their defaults: the slot stays kBasicAttack and the ranges stay 0.
    TypeAttack = static_cast<Config::TYPE_ATTACK>(unit.atk_type);
    ProjectileName = unit.atk_projectile;
    AttackSound = unit.sound;
}

// The row's numbers become enums by plain casts, without a range check.
void AttackData::SetInfo(int skillSlot, const Zun::CharacterSkillData& skillData) {
    *this = {
        .TypeAttack = static_cast<Config::TYPE_ATTACK>(skillData.atk_type),
        .ProjectileName = skillData.projectile,
        .AttackSound = skillData.projectile_sound,
        .SkillSlot = skillSlot,
        .Range = skillData.range,
        .AtkRange = skillData.atk_range,
        .AtkWidth = skillData.width,
        .AtkAngle = skillData.angle,
        .AtkCount = skillData.hit_count,
        .EffectShowType = static_cast<Config::TYPE_SHOW_EFFECT>(skillData.target),
        .EffectOrder = skillData.layer,
        .EffectAnim = skillData.effect_ani,
        .EffectSound = skillData.effect_sound,
    };
}

// The attack type, projectile, area and rolls stay as they were.
void AttackData::InitEffectInfo() {
    EffectShowType = Config::TYPE_SHOW_EFFECT::NONE;
    SkillSlot = kBasicAttack;
    EffectAnim.clear();
    AttackSound.clear();
    EffectSound.clear();
}

}  // namespace Game::Model
