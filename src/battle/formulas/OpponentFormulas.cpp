/*
 * Works out monster stats, shields, stage rewards and arena modifiers from the tuning tables.
 * Monster stats go through the shared curves, mostly in double because their levels can be far
 * larger than the hero's. Gold and experience share one formula that differs only in its Define
 * names, and the arena functions all read their row through ArenaRow.
 */
#include <cmath>

#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/StatCurves.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/RankingTables.h"

namespace BattleRelated {
namespace {

using Config::TYPE_STAT_BASE;
using Zun::Define;

// Names of Define entries, not values: StageDrop looks them up on each call.
struct DropKeys {
    const char* unit;
    const char* stagesPerChapter;
    const char* offset;
    const char* exponent;
};

constexpr DropKeys kGoldDrop{"battle_stage_default_d_gold", "battle_stage_gold_drop_value1",
                             "battle_stage_gold_drop_value2", "battle_stage_gold_drop_value3"};
constexpr DropKeys kExpDrop{"battle_stage_default_d_exp", "battle_stage_exp_drop_value1",
                            "battle_stage_exp_drop_value2", "battle_stage_exp_drop_value3"};

uint64_t StageDrop(const DropKeys& keys, int chapter, int stage) {
    // Chapter and stage become one running number. With 10 stages a chapter and an offset of 10,
    // stage 3 of chapter 2 is 13; at 5 a stage and exponent 2 the drop is 65 squared, 4225.
    const float progress = Define::Float(keys.stagesPerChapter) * static_cast<float>(chapter) +
                           static_cast<float>(stage) - Define::Float(keys.offset);
    const float base = progress * Define::Float(keys.unit);
    return Saturate<uint64_t>(std::pow(double{base}, double{Define::Float(keys.exponent)}));
}

Zun::ArenaData ArenaRow(int tier) {
    return Zun::GetTable<Zun::Arena>().GetData(tier);
}

}  // namespace

uint64_t StatMonsterValue(TYPE_STAT_BASE type, uint64_t level) {
    if (level == 0 || IsPercentStat(type)) return 0;
    const Curve curve = MonsterCurve(type);
    switch (type) {
        case TYPE_STAT_BASE::HP:
            // Hit points and healing have a divisor of their own from the table, where the other
            // stats use the fixed 2 of the curve. A divisor of 2 would follow the same line.
            return Saturate<uint64_t>(curve.At<double>(level, Define::Float("m_hp_calculation_value2")));
        case TYPE_STAT_BASE::HP_HEALING_SEC:
            return Saturate<uint64_t>(curve.At<double>(level, Define::Float("m_hp_healing_sec_calculation_value2")));
        default: return Saturate<uint64_t>(curve.At<double>(level));
    }
}

float StatMonsterValuePercent(TYPE_STAT_BASE type, int level) {
    if (level == 0 || !IsPercentStat(type)) return 0;
    return MonsterCurve(type).At<float>(level);
}

uint64_t StatMonsterShield(uint64_t shieldlevel) {
    // As with the stats, level 0 must not reach the curve, which divides by it. Base 100, step 20
    // and divisor 4 give 120 at level 5.
    if (shieldlevel == 0) return 0;
    const Curve curve{static_cast<float>(Define::Int("shield_hp_value")), Define::Float("shield_hp_calculation_value")};
    return Saturate<uint64_t>(curve.At<float>(shieldlevel, Define::Float("shield_hp_calculation_value2")));
}

uint64_t BattleStageGoldDrop(int chapter, int stage) {
    return StageDrop(kGoldDrop, chapter, stage);
}

uint64_t BattleStageExpDrop(int chapter, int stage) {
    return StageDrop(kExpDrop, chapter, stage);
}

bool TryGetArenaTableData(int tier, Zun::ArenaData& data) {
    data = ArenaRow(tier);
    // A row equal to a default one counts as missing. `data` is overwritten either way, so callers
    // must not expect their old contents after false.
    return data != Zun::ArenaData{};
}

int BattleArenaHpIncrease(int arenaTier) {
    Zun::ArenaData data;
    // The fallback is 1, the factor that leaves hit points as they are.
    return TryGetArenaTableData(arenaTier, data) ? data.hp_increase : 1;
}

float BattleArenaHpHealingDecrement(int arenaTier) {
    return ArenaRow(arenaTier).hprecovery_decrement;
}

float BattleArenaHpStealDecrement(int arenaTier) {
    return ArenaRow(arenaTier).steal_decrement;
}

float BattleArenaDamageDecrement(int arenaTier) {
    return ArenaRow(arenaTier).damage_decrement;
}

}  // namespace BattleRelated
