/*
 * Turns table reward slots into items, draws them in cells and sends them flying.
 */
#include "screens/shop/reward/RowRewards.h"

#include "framework/cells/CellItem.h"
#include "screens/main/effects/InGameUIController.h"

ItemInfo RowRewards::ToItem(const Zun::RewardSlot& slot) {
    return {static_cast<Config::TYPE_ITEM>(slot.type), slot.idx, slot.count};
}

void RowRewards::Draw(CellItem& cell, const ItemInfo& item) {
    const bool isFilled = item.Type != Config::TYPE_ITEM::NONE;
    // An empty item skips the drawing, so the hidden cell keeps its old content until it is next
    // filled.
    if (isFilled) {
        cell.InitDraw();
        cell.DrawInfo(item);
    }
    cell.SetActive(isFilled);
}

void RowRewards::Fly(Vec2 start, Slots slots) {
    for (const Zun::RewardSlot& slot : slots) {
        // Slots of type 0 are empty and send nothing.
        if (slot.type != 0)
            InGameUIController::Instance().ShowRewardUIEffect(start, ToItem(slot).Type, slot.idx, slot.count);
    }
}
