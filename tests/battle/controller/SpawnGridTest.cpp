/*
 * Checks which points a spawn grid offers around the hero, and which monster a roll picks.
 */
#include "battle/controller/SpawnGrid.h"

#include <gtest/gtest.h>

#include "battle/controller/BattleData.h"

TEST(SpawnGrid, LeavesOutTheColumnsAndRowsAroundTheHero) {
    const SpawnGrid grid{{-300, -100}, {300, 100}, {100, 50}};
    const std::vector<Vec2> expected{{-300, -100}, {-200, -100}, {200, -100}};
    EXPECT_EQ(grid.PointsAwayFrom({0, 0}), expected);
    // Columns from -300 to 200 and rows from -100 to 50: the far edge is left out.
    EXPECT_EQ(grid.PointsAwayFrom({1000, 1000}).size(), 6u * 4u);
}

TEST(SpawnGrid, AlwaysHasAPoint) {
    for (const Vec2 interval : {Vec2{0, 0}, Vec2{-5, 50}, Vec2{400, 400}}) {
        EXPECT_EQ((SpawnGrid{{-300, -100}, {300, 100}, interval}.PointsAwayFrom({0, 0}).size()), 1u);
    }
}

TEST(BattleData, ARollPicksTheFirstMonsterWhoseChancesReachIt) {
    BattleData data;
    data.Monsters = {{{7, 0.25f}, {8, 0.5f}}};
    // Chances add up: monster 7 reaches to 0.25, monster 8 to 0.75, and beyond that the answer is
    // 0.
    const std::pair<float, int> cases[]{{0, 7}, {0.25f, 7}, {0.26f, 8}, {0.75f, 8}, {0.76f, 0}};
    for (const auto& [roll, monster] : cases) EXPECT_EQ(data.MonsterFor(roll), monster) << roll;
}
