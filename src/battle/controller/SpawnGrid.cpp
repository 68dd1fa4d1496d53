/*
 * Builds spawn points by crossing columns with rows, each set filtered by its own distance from
 * the hero. Bounds and spacing come from the tuning table.
 */
#include "battle/controller/SpawnGrid.h"

#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"

namespace {

std::vector<float> LinesAwayFrom(float hero, float min, float max, float interval) {
    // An interval of 0 or less gives no lines instead of a division by zero. From -100 to 100 by
    // 50 there are 4 lines: -100, -50, 0 and 50; a hero at 0 leaves just -100.
    const int count = interval > 0 ? Saturate<int>((std::abs(min) + std::abs(max)) / interval) : 0;
    std::vector<float> lines;
    for (int index = 0; index < count; ++index) {
        const float line = min + interval * static_cast<float>(index);
        if (line < hero - interval || line > hero + interval) lines.push_back(line);
    }
    return lines;
}

}  // namespace

SpawnGrid SpawnGrid::FromTuning() {
    using Zun::Define;
    return {{Define::Float("regen_position_min_x"), Define::Float("regen_position_min_y")},
            {Define::Float("regen_position_max_x"), Define::Float("regen_position_max_y")},
            {Define::Float("regen_interval_x"), Define::Float("regen_interval_y")}};
}

std::vector<Vec2> SpawnGrid::PointsAwayFrom(Vec2 hero) const {
    const std::vector<float> rows = LinesAwayFrom(hero.y, min.y, max.y, interval.y);
    std::vector<Vec2> points;
    for (const float x : LinesAwayFrom(hero.x, min.x, max.x, interval.x)) {
        for (const float y : rows) points.push_back({x, y});
    }
    // Callers take the front point or an index modulo the size, and both need one element.
    if (points.empty()) points.push_back(min);
    return points;
}
