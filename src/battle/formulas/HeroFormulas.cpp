/*
 * Works out what the hero's stats, levels, equipment, souls and skills are worth and what raising
 * them costs. Stat values and gold start from the curves in StatCurves, while level costs and
 * level stats read their Define entries directly. Buffs grow in a straight line from a table row.
 * Gold is rounded after every float operation, so regrouping an expression can change a price.
 * Amounts are narrowed by Saturate, and running totals by SaturatingAdd.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/StatCurves.h"
#include "engine/core/CallStack.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "tables/rows/BuffTables.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SkillTables.h"

namespace BattleRelated {
namespace {

using Config::TYPE_STAT_BASE;
using Zun::Define;

/// Halves go to the even neighbour.
float Round(float value) {
    // Relies on the default rounding mode of the thread, in which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// One upgrade costs the sum of `level` terms that start at the base and grow by the step, found as
// their mean times their number. With base 10, step 3 and level 4 the last term is 19, the mean
// 14.5 rounds to 14 and the cost is 56; a discount of 0.25 takes off 14 and leaves 42.
uint64_t UpgradeCost(const Curve& gold, float level, float discount) {
    const float lastTerm = Round(Round((level - 1) * gold.step) + gold.base);
    const float meanTerm = Round(Round(lastTerm + gold.base) * 0.5f);
    // An infinite cost would turn the subtraction below into NaN, so it is held at the largest
    // finite float.
    const float cost = std::min(Round(meanTerm * level), std::numeric_limits<float>::max());
    return Saturate<uint64_t>(Round(cost - Round(cost * discount)));
}

uint64_t LevelUpCost(int level, const char* unitKey, const char* exponentKey, const char* factorKey) {
    // The product is formed in 64 bits, where two ints cannot overflow. With 10 units a level,
    // exponent 2 and factor 0.5, level 5 costs 50 squared times 0.5, which is 1250.
    const auto units = static_cast<float>(int64_t{level} * Define::Int(unitKey));
    const float raised = Round(std::pow(units, Define::Float(exponentKey)));
    return Saturate<uint64_t>(Round(raised * Define::Float(factorKey)));
}

/// The value at `level` of something that has `first` at level 1.
float FromLevelOne(float first, float step, int level) {
    return first + step * static_cast<float>(int64_t{level} - 1);
}

// Runs in 64 bits and is cut to the range of int only at the end. First 5 and step 3 give 14 at
// level 4.
int FromLevelOne(int first, int step, int level) {
    return Saturate<int>(first + step * (int64_t{level} - 1));
}

bool NearlyEqual(float a, float b) {
    constexpr float kRelativeTolerance = 0.000001f;
    // The comparison is strict, so two zeros would count as different without a tolerance above
    // zero.
    constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

}  // namespace

uint64_t StatValue(TYPE_STAT_BASE type, int level) {
    // Level 0 must leave here, because the curve divides by the level.
    if (level == 0 || IsPercentStat(type)) return 0;
    return Saturate<uint64_t>(HeroValueCurve(type).At<float>(level));
}

float StatValuePercent(TYPE_STAT_BASE type, int level) {
    if (level == 0 || !IsPercentStat(type)) return 0;
    return HeroValueCurve(type).At<float>(level);
}

uint64_t StatGold(TYPE_STAT_BASE type, int level, int grothLevel, float discount) {
    const Curve gold = HeroGoldCurve(type);
    uint64_t total = 0;
    // Each upgrade is priced, rounded and discounted by itself: 3 upgrades from level 5 add the
    // prices at 5, 6 and 7. The 64-bit counter keeps `level + bought` from overflowing, and a
    // count of 0 or less costs nothing.
    for (int64_t bought = 0; bought < grothLevel; ++bought) {
        total = SaturatingAdd(total, UpgradeCost(gold, static_cast<float>(level + bought), discount));
    }
    return total;
}

uint64_t CharacterLevelUpGold(int level) {
    return LevelUpCost(level, "c_growth_default_g_count", "c_growth_gold_value1", "c_growth_gold_value2");
}

uint64_t CharacterLevelUpExp(int level) {
    return LevelUpCost(level, "c_growth_default_exp_p_count", "c_growth_exp_value1", "c_growth_exp_value2");
}

Zun::CharacterLevelData CharacterLevelData(int level) {
    // Reading through Int or Float also picks the overload of FromLevelOne, so amounts saturate as
    // ints and shares stay floats.
    const auto amount = [level](const char* first, const char* step) {
        return FromLevelOne(Define::Int(first), Define::Int(step), level);
    };
    const auto share = [level](const char* first, const char* step) {
        return FromLevelOne(Define::Float(first), Define::Float(step), level);
    };
    return {
        .c_level = level,
        .atk_increase = amount("atk_increase_default", "atk_increase_plus"),
        .crt_prob_increase = share("crt_prob_increase_default", "crt_prob_increase_plus"),
        .crt_dmg_increase = share("crt_dmg_increase_default", "crt_dmg_increase_plus"),
        .atk_speed_increase = amount("atk_speed_increase_default", "atk_speed_increase_plus"),
        .hp_increase = amount("hp_increase_default", "hp_increase_plus"),
        .hp_healing_sec_increase = amount("hp_healing_sec_increase_default", "hp_healing_sec_plus"),
    };
}

void CheckIsSame(const Zun::CharacterLevelData& lv01, const Zun::CharacterLevelData& lv02) {
    // The level must match exactly. Amounts are compared as floats, so 2000000 and 2000001 pass:
    // their gap of 1 is under the tolerance of about 2.
    const bool same = lv01.c_level == lv02.c_level && NearlyEqual(lv01.atk_increase, lv02.atk_increase) &&
                      NearlyEqual(lv01.crt_prob_increase, lv02.crt_prob_increase) &&
                      NearlyEqual(lv01.crt_dmg_increase, lv02.crt_dmg_increase) &&
                      NearlyEqual(lv01.atk_speed_increase, lv02.atk_speed_increase) &&
                      NearlyEqual(lv01.hp_increase, lv02.hp_increase) &&
                      NearlyEqual(lv01.hp_healing_sec_increase, lv02.hp_healing_sec_increase);
    Log::Info(
        "<color=yellow>[DEBUG]</color> Character Level Check (IsSame : <color={0}>{1}</color>)\n\n CallStack : {2}",
        same ? "blue" : "red", same ? "True" : "False", DescribeCallStack());
}

float EquipBuff(const Zun::EquipmentData& data, int level) {
    return FromLevelOne(data.equip_value, data.equip_lv_value, level);
}

float EquipEffectBuff(const Zun::EquipmentData& data, int index, int level) {
    return FromLevelOne(data.GetBuffValue(index), data.GetBuffLevelAddValue(index), level);
}

float SoulBuff(const Zun::SoulData& data, int level) {
    return FromLevelOne(data.default_value, data.stat_add_value, level);
}

float SoulUpgradeProb(const Zun::SoulData& data, int level) {
    // The step is negated, so the chance falls with the level: 100 with a decrease of 5 is 90 at
    // level 3.
    return FromLevelOne(static_cast<float>(data.r_default_value), -data.r_decrease_value, level);
}

int SoulUpgradeCount(const Zun::SoulData& data, int level) {
    return FromLevelOne(data.m_item_count_default, data.m_item_count_add_value, level);
}

float SkillDmgPer(const Zun::CharacterSkillData& data, int level) {
    // The level is not lowered by 1 here: 2 with 0.5 a level gives 2 at level 0 and 3.5 at level
    // 3.
    return data.value + data.value_add * static_cast<float>(level);
}

float SkillBuff(const Zun::CharacterSkillData& data, int level) {
    return data.buff_value + data.buff_value_add * static_cast<float>(level);
}

float GetBuffMaxValue(Config::TYPE_BUFF buff) {
    // Rows are found by the buff's number, so renumbering TYPE_BUFF means renumbering the table
    // too.
    return Zun::GetTable<Zun::BuffMax>().GetData(static_cast<int>(buff)).max;
}

}  // namespace BattleRelated
