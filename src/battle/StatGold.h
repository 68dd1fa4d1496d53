#pragma once

#include "battle/formulas/BattleRelated.h"

namespace BattleRelated {

/// What this player pays for `grothLevel` upgrades from `level`: the Christmas event's discount applies while it runs.
uint64_t StatGold(Config::TYPE_STAT_BASE type, int level, int grothLevel = 1);

}  // namespace BattleRelated
