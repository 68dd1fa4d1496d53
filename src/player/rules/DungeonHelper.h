#pragma once

#include "framework/config/ContentEnums.h"

namespace GorvaneHelpers::DungeonHelper {

/// Whether that season of the dungeon is still running. Shows a toast when it is not.
bool IsDungeonSeasonValidate(Config::TYPE_DUNGEON type, int seasonIdx);

}  // namespace GorvaneHelpers::DungeonHelper
