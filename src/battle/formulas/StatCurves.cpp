/*
 * Maps a stat to the pair of Define entries that holds its base and step, and reads both into a
 * Curve on every call. The three public functions differ only in the table of names they hand to
 * Read.
 */
#include "battle/formulas/StatCurves.h"

#include <array>

#include "tables/rows/Define.h"

namespace BattleRelated {
namespace {

struct CurveKeys {
    const char* base;
    const char* step;
};
using KeysByStat = std::array<CurveKeys, static_cast<size_t>(Config::TYPE_STAT_BASE::END)>;

// Rows are found by position, so their order must be that of TYPE_STAT_BASE in all three tables. A
// new stat without a row would still compile, with null names in its place.
constexpr KeysByStat kHeroValues{{
    {"c_stat_value1", "atk_calculation_value"},
    {"c_stat_value2", "crt_prob_calculation_value"},
    {"c_stat_value3", "crt_dmg_calculation_value"},
    {"c_stat_value4", "atk_speed_calculation_value"},
    {"c_stat_value5", "hp_calculation_value"},
    {"c_stat_value6", "hp_healing_sec_calculation_value"},
}};

constexpr KeysByStat kHeroGold{{
    {"c_stat_gold1", "atk_gold_value"},
    {"c_stat_gold2", "crt_prob_gold_value"},
    {"c_stat_gold3", "crt_dmg_gold_value"},
    {"c_stat_gold4", "atk_speed_gold_value"},
    {"c_stat_gold5", "hp_gold_value"},
    {"c_stat_gold6", "hp_healing_sec_gold_value"},
}};

constexpr KeysByStat kMonsterValues{{
    {"m_atk_value", "m_atk_calculation_value"},
    {"m_crt_prob_value", "m_crt_prob_calculation_value"},
    {"m_crt_dmg_value", "m_crt_dmg_calculation_value"},
    {"m_atk_speed_value", "m_atk_speed_calculation_value"},
    {"m_hp_value", "m_hp_calculation_value"},
    {"m_hp_healing_sec_value", "m_hp_healing_sec_calculation_value"},
}};

Curve Read(const KeysByStat& keys, Config::TYPE_STAT_BASE type) {
    const auto stat = static_cast<size_t>(type);
    // A negative type becomes a huge number in the cast above, so this one test catches both ends
    // and gives a curve of zeros.
    if (stat >= keys.size()) return {};
    return {Zun::Define::Float(keys[stat].base), Zun::Define::Float(keys[stat].step)};
}

}  // namespace

Curve HeroValueCurve(Config::TYPE_STAT_BASE type) {
    return Read(kHeroValues, type);
}

Curve HeroGoldCurve(Config::TYPE_STAT_BASE type) {
    return Read(kHeroGold, type);
}

Curve MonsterCurve(Config::TYPE_STAT_BASE type) {
    return Read(kMonsterValues, type);
}

}  // namespace BattleRelated
