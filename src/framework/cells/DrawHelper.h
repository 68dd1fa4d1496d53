#pragma once

#include "framework/config/StatEnums.h"

class CellStat;
namespace Game::Model {
struct MasterData;
}

namespace GorvaneHelpers::DrawHelper {

/// Writes the name and the value of one of the main hero's stats. With `drawBuffMax`, a value that has reached its cap
/// turns red and says so.
void DrawInfoStat(CellStat& cellStat, Config::TYPE_STAT stat, bool drawBuffMax = false);
/// The same for any unit.
void DrawInfoStat(CellStat& cellStat, const Game::Model::MasterData& unit, Config::TYPE_STAT stat, bool drawBuffMax);

}  // namespace GorvaneHelpers::DrawHelper
