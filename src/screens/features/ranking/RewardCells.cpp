/*
 * Fills a fixed set of cells from a row's reward slots, position by position.
 */
#include "screens/features/ranking/RewardCells.h"

#include "framework/cells/CellItem.h"

void DrawRewardCells(const RefList<CellItem>& cells, std::span<const Zun::RewardSlot> rewards) {
    for (int i = 0; i < cells.Count(); ++i) {
        CellItem& cell = *cells[i];
        // The size test must come first, as there may be more cells than rewards.
        cell.SetActive(i < std::ssize(rewards) && rewards[i].type != 0);
        if (!cell.ActiveSelf()) continue;
        cell.InitDraw();
        cell.DrawInfo(static_cast<Config::TYPE_ITEM>(rewards[i].type), rewards[i].idx, rewards[i].count);
    }
}
