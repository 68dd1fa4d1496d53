#pragma once

#include <cstdint>

#include "framework/config/StatEnums.h"

namespace Zun {
struct ArenaData;
struct CharacterLevelData;
struct CharacterSkillData;
struct EquipmentData;
struct SoulData;
}  // namespace Zun

/// The growth, monster, drop and arena formulas, shared by the game and the local server.
///
/// Each depends only on its arguments and the tables as they are now. The order and the precision of the operations are
/// part of the balance. Amounts stop at 0 and at the top of their type.
namespace BattleRelated {

// Tuning values.

/// The factors of a favourable and an unfavourable element match.
float Favorable();
float Ungavorable();
/// The number of bars that a boss's hit points are split into; at least 1.
int BossHpRepeatValue();
float BossHpRise();
float ParalysisTimeDefault();
int MainCharacterMaxLevel();
float BattleArenaFirstLink();
float BattleArenaRoofLink();
float BattleArenaRoofFirstLink();
/// The time limit of an arena fight in seconds.
int BattleArenaTime();

// The hero's stats. Level 0 gives 0.

/// Attack, attack speed, hit points and healing; 0 for the critical stats.
uint64_t StatValue(Config::TYPE_STAT_BASE type, int level);
/// Critical chance and damage; 0 for the other stats.
float StatValuePercent(Config::TYPE_STAT_BASE type, int level);
/// The gold for `grothLevel` upgrades from `level`, with the share `discount` taken off each.
/// battle/StatGold.h has the form that applies the player's running discount.
uint64_t StatGold(Config::TYPE_STAT_BASE type, int level, int grothLevel, float discount);

// The hero's level.

/// What it costs to go from `level` to the next.
uint64_t CharacterLevelUpGold(int level);
uint64_t CharacterLevelUpExp(int level);
/// The stats that the hero has from being at `level`.
Zun::CharacterLevelData CharacterLevelData(int level);
/// Logs whether the two rows agree, and from where it was asked.
void CheckIsSame(const Zun::CharacterLevelData& lv01, const Zun::CharacterLevelData& lv02);

// Buffs. Equipment and souls start from level 1, skills from level 0.

float EquipBuff(const Zun::EquipmentData& data, int level);
/// Option `index`, from 0 to 2.
float EquipEffectBuff(const Zun::EquipmentData& data, int index, int level);
float SoulBuff(const Zun::SoulData& data, int level);
/// The chance and the material count of the upgrade from `level`.
float SoulUpgradeProb(const Zun::SoulData& data, int level);
int SoulUpgradeCount(const Zun::SoulData& data, int level);
float SkillDmgPer(const Zun::CharacterSkillData& data, int level);
float SkillBuff(const Zun::CharacterSkillData& data, int level);
/// The cap on a unit's total of `buff`; 0 means no cap.
float GetBuffMaxValue(Config::TYPE_BUFF buff);

// Monsters. The stats split between the two functions as the hero's do, and level 0 gives 0.

uint64_t StatMonsterValue(Config::TYPE_STAT_BASE type, uint64_t level);
float StatMonsterValuePercent(Config::TYPE_STAT_BASE type, int level);
uint64_t StatMonsterShield(uint64_t shieldlevel);
/// What one kill on a stage is worth.
uint64_t BattleStageGoldDrop(int chapter, int stage);
uint64_t BattleStageExpDrop(int chapter, int stage);

// Arena modifiers. A tier without a row changes nothing.

bool TryGetArenaTableData(int tier, Zun::ArenaData& data);
int BattleArenaHpIncrease(int arenaTier);
float BattleArenaHpHealingDecrement(int arenaTier);
float BattleArenaHpStealDecrement(int arenaTier);
float BattleArenaDamageDecrement(int arenaTier);

}  // namespace BattleRelated
