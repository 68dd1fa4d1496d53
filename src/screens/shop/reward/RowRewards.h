#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "player/records/ItemInfo.h"
#include "tables/RewardSlot.h"

class CellItem;

/// Shows the reward slots of a table row.
namespace RowRewards {

using Slots = std::span<const Zun::RewardSlot>;

ItemInfo ToItem(const Zun::RewardSlot& slot);

/// Draws the stack afresh, or hides the cell when it is empty.
void Draw(CellItem& cell, const ItemInfo& item);

/// Sends the rewards flying from `start` to where they are counted.
void Fly(Vec2 start, Slots slots);

}  // namespace RowRewards
