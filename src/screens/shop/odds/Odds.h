#pragma once

#include <string>
#include <vector>

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"

class CellNameValue;

/// The popups that show what a summon may bring. Chances are kept in ten-thousandths of a percent.
namespace Odds {

/// Opens the one for that kind; `level` is the player's summon level in it.
void Open(Config::SHOP_SUMMON kind, int level);

/// "12.5%".
std::string Percent(int chance);
/// The ItemRandom group that a summon draws from.
int PoolOf(Config::SHOP_SUMMON kind, int level);
/// A row for each grade, from the lowest.
void DrawGrades(Zun::CellList<CellNameValue>& rows, const std::vector<int>& chances);

}  // namespace Odds
