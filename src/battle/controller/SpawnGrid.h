#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// The lattice of points on which monsters appear.
struct SpawnGrid {
    Vec2 min;
    Vec2 max;
    Vec2 interval;

    static SpawnGrid FromTuning();

    /// Column by column, without the columns and rows within one interval of the hero. `max` itself is not reached.
    /// Never empty: when no point is left, it gives `min`.
    std::vector<Vec2> PointsAwayFrom(Vec2 hero) const;
};
