#pragma once

#include <span>

#include "engine/scene/Ref.h"
#include "player/records/ItemInfo.h"
#include "tables/RewardSlot.h"

class CellItem;

/// Shows the reward slots of a table row.
namespace RowRewards {

using Slots = std::span<const Zun::RewardSlot>;

ItemInfo ToItem(const Zun::RewardSlot& slot);

/// Draws the stack afresh, or hides the cell when it is empty.
void Draw(CellItem& cell, const ItemInfo& item);
void Draw(const RefList<CellItem>& cells, Slots slots);

/// Sends the rewards flying from `start` to where they are counted.
void Fly(Vec2 start, Slots slots);

}  // namespace RowRewards
