#pragma once

#include <span>

#include "engine/scene/Ref.h"
#include "tables/RewardSlot.h"

class CellItem;

/// Draws a table row's rewards into the cells of the same positions, hiding those of empty slots.
void DrawRewardCells(const RefList<CellItem>& cells, std::span<const Zun::RewardSlot> rewards);
