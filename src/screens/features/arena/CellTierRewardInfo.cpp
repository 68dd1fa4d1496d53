/*
 * Draws one league's row: icon and name by `row.icon`, used as the league number, then the four
 * given reward slots.
 */
#include "screens/features/arena/CellTierRewardInfo.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "screens/features/arena/League.h"
#include "screens/features/ranking/RewardCells.h"

REGISTER_COMPONENT(CellTierRewardInfo);

void CellTierRewardInfo::SetTierData(const Zun::ArenaData& row, const std::array<Zun::RewardSlot, 4>& rewards) {
    League::Draw(row.icon, *ImgTierIcon, *TextTitle);
    DrawRewardCells(ArrCellItem, rewards);
}
