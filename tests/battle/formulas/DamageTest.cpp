/*
 * Pins the battle formulas to exact results, with no running field: inputs go straight into free
 * functions and static lookups. The hit formula takes its element coefficients from the Define
 * table, so its tests share a fixture that builds the tables; the others run without one. Many of
 * the cases sit on a limit, such as an exact kill, a zero divisor, the edge of an area or the
 * largest 64-bit number.
 */
#include "battle/formulas/Damage.h"

#include <gtest/gtest.h>

#include "battle/formulas/AttackArea.h"
#include "battle/formulas/BuffData.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"

using namespace BattleRelated;
using namespace Game::Model;
using Config::TYPE_ATTRIBUTE;

namespace {

class DamageTest : public testing::Test {
protected:
    // The tables must exist before a value can be set in them. With 0.5 a strong hit gains half
    // its damage, and with 2 a weak one is halved, so the expected numbers below stay whole.
    DamageTest() {
        Zun::Tables::Create();
        Zun::GetTable<Zun::Define>().Set("attribute_favorable_coefficient", 0.5f);
        Zun::GetTable<Zun::Define>().Set("attribute_ungavorable_coefficient", 2);
    }
    ~DamageTest() override { Zun::Tables::Release(); }
};

TEST_F(DamageTest, OutcomesApplyInTurn) {
    // The bonuses multiply one another: 100 x 1.5 x 2 x 1.2 = 360. For a strong hit they add up
    // first: 1000 x (1 + 0.5 + 0.1) = 1600, and an element factor of 2 doubles only the 0.5. The
    // plain hit ignores its factor of 3 and keeps every digit, which floating point would round.
    // SkillSlot counts from 0, so slot 2 picks 30.
    const struct {
        const char* name;
        MasterData stats;
        AttackData attack;
        uint64_t expected;
        float elementFactor = 1;
        int targetIsLink = 0;
    } cases[] = {
        {"a plain hit is exact", {.Atk = UINT64_MAX - 1}, {}, UINT64_MAX - 1, 3},
        {"skill", {.Atk = 1, .SkillAtk = {10, 20, 30}}, {.SkillSlot = 2}, 30},
        {"critical, double, splash",
         {.Atk = 100, .CrtAtkPerDmg = 0.5f, .DoubleDmg = 1, .SplashDmg = 0.2f},
         {.IsCritical = true, .IsDouble = true, .IsSplash = true},
         360},
        {"strong", {.Atk = 1000, .AttributeDmgValue = 0.1f}, {.TypeAttribute = TYPE_ATTRIBUTE::STRONG}, 1600},
        {"strong, doubled element", {.Atk = 1000}, {.TypeAttribute = TYPE_ATTRIBUTE::STRONG}, 2000, 2},
        {"weak", {.Atk = 1000}, {.TypeAttribute = TYPE_ATTRIBUTE::WEAK}, 500},
        {"weak, with no divisor left",
         {.Atk = 1000, .AttributeDecrementDmgPerDecrement = 1},
         {.TypeAttribute = TYPE_ATTRIBUTE::WEAK},
         1000},
        {"against a link hero", {.Atk = 100, .AtkDmgIncrementToAttackLinkCharacter = 0.25f}, {}, 125, 1, 1},
        {"overflow", {.Atk = UINT64_MAX / 2, .DoubleDmg = 3}, {.IsDouble = true}, UINT64_MAX},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(HitDamage(each.stats, {.attr_value = each.elementFactor}, {.link = each.targetIsLink}, each.attack),
                  each.expected)
            << each.name;
    }
}

TEST(ElementWheelTest, EachElementBeatsOneAndFearsOne) {
    // Rows are attackers, columns targets. Element 0 and equal elements give 6; elsewhere mirrored
    // cells swap 7 and 8, as 1 against 2 gives 7 and 2 against 1 gives 8.
    const int expected[5][5] = {{6, 6, 6, 6, 6}, {6, 6, 7, 8, 6}, {6, 8, 6, 6, 7}, {6, 7, 6, 6, 8}, {6, 6, 8, 7, 6}};
    for (int attacker = 0; attacker < 5; ++attacker) {
        for (int target = 0; target < 5; ++target)
            EXPECT_EQ(static_cast<int>(StrongAttribute(attacker, target)), expected[attacker][target]);
    }
}

TEST(DefenceTest, CountersAndReductionsStaySane) {
    EXPECT_EQ(CounterDamage(100, 0.5f, false, 2), 150u);
    EXPECT_EQ(CounterDamage(100, 0.5f, true, 2), 75u);
    // A divisor of 0 leaves the counter whole instead of dividing by zero.
    EXPECT_EQ(CounterDamage(100, 0.5f, true, 0), 150u);
    EXPECT_EQ(ReducedDamage(100, 0.25f), 75u);
    EXPECT_EQ(ReducedDamage(100, 1.5f), 0u);
    EXPECT_EQ(ReducedDamage(UINT64_MAX, 0), UINT64_MAX);
}

TEST(BossBarsTest, OneHitBreaksAsManyBarsAsItCan) {
    // Each result is the health of the current bar and the bars left, that one included. For 170,
    // 40 ends the first bar, 100 the second, and 30 leaves 70 on the last. The last bar stops at 0
    // and still counts as one.
    const std::pair<uint64_t, BossBars> cases[] = {
        {39, {1, 3}}, {40, {100, 2}}, {170, {70, 1}}, {240, {0, 1}}, {UINT64_MAX, {0, 1}}};
    for (const auto& [damage, expected] : cases) EXPECT_EQ(DamageBossBars({40, 3}, 100, damage), expected) << damage;
    EXPECT_EQ(DamageBossBars({40, 0}, 100, 50), (BossBars{40, 0}));
}

TEST(AttackAreaTest, RectanglesAndSectorsOpenTowardsTheTarget) {
    constexpr Vec2 kRight{10, 0}, kLeft{-10, 0}, kAbove{0, 10};
    // Points are relative to the sender. The rectangle takes in its lower edges but not its upper
    // ones: y = -20 is inside, y = 20 is not. The point {-50, 40} lies about 39 degrees off
    // straight left but 51 off straight up, so its case expects a target right above to turn the
    // sector left.
    const struct {
        int width, angle;
        Vec2 target, point;
        bool inside;
    } cases[] = {
        {40, 0, kRight, {90, -20}, true},  {40, 0, kRight, {50, 20}, false}, {40, 0, kRight, {100, 0}, false},
        {40, 0, kRight, {-1, 0}, false},   {40, 0, kLeft, {-100, 0}, true},  {0, 90, kRight, {100, 0}, true},
        {0, 90, kRight, {101, 0}, false},  {0, 90, kRight, {40, 50}, false}, {0, 90, kAbove, {-50, 40}, true},
        {0, 270, kRight, {-10, 50}, true}, {0, 270, kLeft, {10, -50}, true}, {0, 270, kRight, {-50, 10}, false},
        {0, 360, kRight, {-99, 0}, true},  {0, 0, kRight, {5, 0}, false},
    };
    constexpr Vec2 kSender{300, -200};
    for (const auto& each : cases) {
        const AttackData attack{.AtkRange = 100, .AtkWidth = each.width, .AtkAngle = each.angle};
        EXPECT_EQ(IsInAttackArea(attack, kSender, kSender + each.target, kSender + each.point), each.inside)
            << "case " << &each - cases;
    }
}

TEST(BuffDataTest, OnlyBattleBuffsHaveASlot) {
    // Numbers without a slot shift those after them: 7 maps to 6, but 10 to 7.
    const std::pair<int, int> cases[] = {{0, -1},  {1, 0},   {7, 6},   {8, -1},  {9, -1},  {10, 7},
                                         {27, 24}, {28, -1}, {32, -1}, {33, 25}, {49, 41}, {50, -1}};
    for (const auto& [number, slot] : cases) {
        const auto buff = static_cast<Config::TYPE_BUFF>(number);
        EXPECT_EQ(BuffData::GetValueType(buff), slot) << number;
        // A buff without a slot has no way back from -1.
        if (slot < 0) continue;
        EXPECT_EQ(BuffData::GetBuffType(BuffData::GetValueType(buff)), buff);
    }
}

}  // namespace
