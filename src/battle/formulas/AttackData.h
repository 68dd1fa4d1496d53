#pragma once

#include <string>

#include "framework/config/BattleEnums.h"

namespace Zun {
struct CharacterData;
struct CharacterSkillData;
}  // namespace Zun

namespace Game::Model {

/// Whether a table cell names a projectile or an effect: an absent one is "none" or empty.
bool IsNamed(const std::string& cell);

/// One attack, and how its latest rolls came out.
struct AttackData {
    static constexpr int kBasicAttack = -1;

    Config::TYPE_ATTACK TypeAttack = Config::TYPE_ATTACK::NONE;
    std::string ProjectileName;
    std::string AttackSound;
    int SkillSlot = kBasicAttack;
    /// The distance at which the skill is cast; an attack without one has no area.
    int Range = 0;
    /// The area around the attacker: its reach, then the height of a rectangle or the degrees of a sector.
    int AtkRange = 0;
    int AtkWidth = 0;
    int AtkAngle = 0;
    int AtkCount = 0;
    Config::TYPE_SHOW_EFFECT EffectShowType = Config::TYPE_SHOW_EFFECT::NONE;
    /// 1 plays the effect in front of the units, anything else behind them.
    int EffectOrder = 0;
    std::string EffectAnim;
    std::string EffectSound;

    bool IsCritical = false;
    bool IsDouble = false;
    bool IsSplash = false;
    bool IsCounter = false;
    Config::TYPE_ATTRIBUTE TypeAttribute = Config::TYPE_ATTRIBUTE::NORMAL;

    /// Starts over as a unit's basic attack, or as one of its skills.
    void SetInfo(const Zun::CharacterData& unit);
    void SetInfo(int skillSlot, const Zun::CharacterSkillData& skillData);
    /// What follows is silent, shows no effect and deals the damage of a basic attack.
    void InitEffectInfo();
    void InitSkillSplashDouble() { IsDouble = IsSplash = IsCounter = false; }
};

}  // namespace Game::Model
