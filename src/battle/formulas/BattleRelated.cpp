/*
 * Looks up each battle tuning value by name at the moment of the call and keeps nothing between
 * calls, so callers see the tables as they are now.
 */
#include "battle/formulas/BattleRelated.h"

#include <algorithm>

#include "tables/rows/Define.h"

namespace BattleRelated {

using Zun::Define;

int BossHpRepeatValue() {
    // The floor keeps the number of bars usable as a divisor: a table value of 0 or -3 still gives
    // 1.
    return std::max(1, Define::Int("boss_hp_repeat"));
}

float Favorable() {
    return Define::Float("attribute_favorable_coefficient");
}

float Ungavorable() {
    return Define::Float("attribute_ungavorable_coefficient");
}

float BossHpRise() {
    return Define::Float("boss_hp_rise");
}

float ParalysisTimeDefault() {
    return Define::Float("paralysis_time_default");
}

int MainCharacterMaxLevel() {
    return Define::Int("main_character_level_max");
}

float BattleArenaFirstLink() {
    return Define::Float("arena_battle_first_link");
}

float BattleArenaRoofLink() {
    return Define::Float("arena_battle_roof_link");
}

float BattleArenaRoofFirstLink() {
    return Define::Float("arena_battle_roof_first_link");
}

int BattleArenaTime() {
    return Define::Int("arena_battle_time");
}

}  // namespace BattleRelated
