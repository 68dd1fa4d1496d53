/*
 * Works the battle formulas through by hand with small tuning values, covering growth, costs,
 * drops and extremes. Each test starts from empty tables, fills in the keys it needs with Tune and
 * compares exact results, so truncation, rounding and precision are part of what is checked.
 */
#include "battle/formulas/BattleRelated.h"

#include <gtest/gtest.h>

#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/RankingTables.h"
#include "tables/rows/SkillTables.h"

namespace BattleRelated {
namespace {

using enum Config::TYPE_STAT_BASE;

class FormulaTest : public testing::Test {
protected:
    // The tables are shared by the whole process; creating and releasing them around each test
    // keeps one test's tuning out of the next.
    FormulaTest() { Zun::Tables::CreateEmpty(); }
    ~FormulaTest() override { Zun::Tables::Release(); }

    // Adds to what is already set: a second call in the same test keeps the earlier values.
    static void Tune(std::initializer_list<std::pair<const char*, float>> values) {
        for (const auto& [key, value] : values) Zun::GetTable<Zun::Define>().Set(key, value);
    }
};

TEST_F(FormulaTest, HeroStatsGrowByHalfAStepALevel) {
    Tune({{"c_stat_value5", 10},
          {"hp_calculation_value", 4},
          {"c_stat_value2", 2},
          {"crt_prob_calculation_value", 0.5f}});
    EXPECT_EQ(StatValue(HP, 0), 0u);
    EXPECT_EQ(StatValue(HP, 1), 10u);
    // Half a step for each level after the first: 10 + 2 * 4 / 2 = 14.
    EXPECT_EQ(StatValue(HP, 3), 14u);
    EXPECT_EQ(StatValuePercent(CRT_PROB, 4), 2.75f);
    // A stat is either whole or a percentage, and asking for it in the other form gives 0.
    EXPECT_EQ(StatValue(CRT_PROB, 4), 0u);
    EXPECT_EQ(StatValuePercent(HP, 3), 0);
    EXPECT_EQ(StatValue(NONE, 3), 0u);
}

TEST_F(FormulaTest, HeroStatsAreSinglePrecisionAndMonsterStatsDouble) {
    // A float cannot hold 2^24 + 1.
    Tune({{"c_stat_value1", 16'777'216},
          {"atk_calculation_value", 2},
          {"m_atk_value", 16'777'216},
          {"m_atk_calculation_value", 2}});
    // The sum is 2^24 + 1 in both cases; the hero's float drops the 1, the monster's double keeps
    // it.
    EXPECT_EQ(StatValue(ATK, 2), 16'777'216u);
    EXPECT_EQ(StatMonsterValue(ATK, 2), 16'777'217u);
}

TEST_F(FormulaTest, UpgradeCostsRoundHalvesToEvenAndAreDiscountedOneByOne) {
    Tune({{"c_stat_gold1", 100}, {"atk_gold_value", 10}, {"c_stat_gold4", 50}, {"atk_speed_gold_value", 5}});
    EXPECT_EQ(StatGold(ATK, 0, 1, 0), 0u);
    EXPECT_EQ(StatGold(ATK, 5, 0, 0), 0u);
    // Level 3 costs 3 * (100 + 2 * 10 / 2) = 330, and levels 1 and 2 cost 100 and 210.
    EXPECT_EQ(StatGold(ATK, 1, 3, 0), 100u + 210 + 330);
    EXPECT_EQ(StatGold(ATK, 2, 1, 0.1f), 189u);
    // A quarter of 210 is 52.5 and of 330 is 82.5; both round to the even 52 and 82, each taken
    // off its own level's price.
    EXPECT_EQ(StatGold(ATK, 2, 2, 0.25f), (210u - 52) + (330 - 82));
    // The price is rounded before it is multiplied by the level: 52.5 becomes 52, giving 104 and
    // not 105.
    EXPECT_EQ(StatGold(ATK_SPEED, 2, 1, 0), 52u * 2);
    EXPECT_EQ(StatGold(ATK_SPEED, 4, 1, 0), 58u * 4);
}

TEST_F(FormulaTest, HeroLevels) {
    Tune({{"c_growth_default_g_count", 5.9f},
          {"c_growth_gold_value1", 1.5f},
          {"c_growth_gold_value2", 2},
          {"c_growth_default_exp_p_count", 3},
          {"c_growth_exp_value1", 2},
          {"c_growth_exp_value2", 0.5f},
          {"atk_increase_default", 10},
          {"atk_increase_plus", 2.9f},
          {"crt_dmg_increase_default", 1},
          {"crt_dmg_increase_plus", 0.25f}});
    // The 5.9 counts as 5, so the base is 5 * 2 = 10; 31.6 is rounded to 32 and then doubled.
    EXPECT_EQ(CharacterLevelUpGold(2), 64u);  // 10^1.5 is 31.6.
    EXPECT_EQ(CharacterLevelUpExp(3), 40u);   // Half of 81, to even.
    // The step of 2.9 counts as 2: 10 + 3 * 2 = 16. The critical damage below keeps its fraction.
    EXPECT_EQ(CharacterLevelData(4).atk_increase, 16);
    EXPECT_EQ(CharacterLevelData(4).crt_dmg_increase, 1.75f);
}

TEST_F(FormulaTest, EquipmentAndSoulsCountFromLevelOneAndSkillsFromZero) {
    const Zun::EquipmentData sword{.equip_value = 2, .equip_lv_value = 0.5f, .get_value3 = 7, .get_lv_value3 = 1};
    EXPECT_EQ(EquipBuff(sword, 3), 3);
    // The 2 is an index from zero and picks the third effect; level 3 then gives 7 + 2 * 1 = 9.
    EXPECT_EQ(EquipEffectBuff(sword, 2, 3), 9);

    const Zun::SoulData soul{.default_value = 4,
                             .stat_add_value = 1,
                             .r_default_value = 1,
                             .r_decrease_value = 0.125f,
                             .m_item_count_default = 1,
                             .m_item_count_add_value = 2};
    EXPECT_EQ(SoulBuff(soul, 3), 6);
    EXPECT_EQ(SoulUpgradeProb(soul, 3), 0.75f);
    EXPECT_EQ(SoulUpgradeCount(soul, 3), 5);

    const Zun::CharacterSkillData skill{.value = 2, .value_add = 0.5f, .buff_value = 1, .buff_value_add = 2};
    // Skills take the full level, 2 + 3 * 0.5 = 3.5, where equipment at level 3 adds only two
    // steps.
    EXPECT_EQ(SkillDmgPer(skill, 3), 3.5f);
    EXPECT_EQ(SkillBuff(skill, 3), 7);
}

TEST_F(FormulaTest, MonstersAndTheirDrops) {
    Tune({{"m_hp_value", 100},
          {"m_hp_calculation_value", 50},
          {"m_hp_calculation_value2", 2},
          {"m_crt_dmg_value", 1},
          {"m_crt_dmg_calculation_value", 0.5f},
          {"shield_hp_value", 20.9f},
          {"shield_hp_calculation_value", 6},
          {"shield_hp_calculation_value2", 4},
          {"battle_stage_gold_drop_value1", 10},
          {"battle_stage_gold_drop_value2", 1},
          {"battle_stage_default_d_gold", 2},
          {"battle_stage_gold_drop_value3", 1},
          {"battle_stage_exp_drop_value1", 20},
          {"battle_stage_exp_drop_value2", 25},
          {"battle_stage_default_d_exp", 5},
          {"battle_stage_exp_drop_value3", 0.5f}});
    EXPECT_EQ(StatMonsterValue(HP, 0), 0u);
    // The second calculation value divides the growth: 100 + 2 * 50 / 2 = 150.
    EXPECT_EQ(StatMonsterValue(HP, 3), 150u);
    EXPECT_EQ(StatMonsterValue(CRT_DMG, 4), 0u);
    EXPECT_EQ(StatMonsterValuePercent(CRT_DMG, 4), 1.75f);
    EXPECT_EQ(StatMonsterShield(0), 0u);
    // The 20.9 counts as 20, and 20 + 3 * 6 / 4 = 24.5 comes out as 24.
    EXPECT_EQ(StatMonsterShield(4), 24u);
    EXPECT_EQ(BattleStageGoldDrop(1, 3), 24u);
    EXPECT_EQ(BattleStageExpDrop(2, 5), 10u);
    EXPECT_EQ(BattleStageExpDrop(1, 1), 0u);  // The root of a negative number.
}

TEST_F(FormulaTest, ExtremeTuningGivesSaneAmounts) {
    Tune({{"c_stat_gold1", 1e38f},
          {"c_stat_gold5", 100},
          {"m_hp_value", 100},
          {"m_hp_calculation_value", 50},
          {"c_growth_default_g_count", 2e9f},
          {"c_growth_gold_value1", 9},
          {"c_growth_gold_value2", 1},
          {"atk_increase_plus", 2e9f}});
    // The price is far beyond 64 bits; the sum of two such prices has to stop at the maximum and
    // not wrap around.
    EXPECT_EQ(StatGold(ATK, 1000, 2, 0), UINT64_MAX);
    // A discount of 150 on a price of 100 must end at 0, as an unsigned difference would wrap to a
    // huge cost.
    EXPECT_EQ(StatGold(HP, 1, 1, 1.5f), 0u);
    EXPECT_EQ(CharacterLevelUpGold(1000), UINT64_MAX);
    EXPECT_EQ(CharacterLevelData(1000).atk_increase, INT32_MAX);
    // The divisor is not set yet, so the growth is left out and the base of 100 remains.
    EXPECT_EQ(StatMonsterValue(HP, 7), 100u);  // No divisor.
    Tune({{"m_hp_calculation_value2", 1}});
    EXPECT_EQ(StatMonsterValue(HP, UINT64_MAX), UINT64_MAX);
}

TEST_F(FormulaTest, AnArenaTierWithoutARowChangesNothing) {
    Zun::GetTable<Zun::Arena>().SetData(0, {.hp_increase = 5, .damage_decrement = 0.25f});
    EXPECT_EQ(BattleArenaHpIncrease(0), 5);
    EXPECT_EQ(BattleArenaDamageDecrement(0), 0.25f);
    // The neutral values differ: 1 leaves a factor as it is, while 0 takes nothing off the damage.
    EXPECT_EQ(BattleArenaHpIncrease(1), 1);
    EXPECT_EQ(BattleArenaDamageDecrement(1), 0);
}

}  // namespace
}  // namespace BattleRelated
