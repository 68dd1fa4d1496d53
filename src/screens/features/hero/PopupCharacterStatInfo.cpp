/*
 * Empties and refills the list on each Show, with one cell for every TYPE_STAT value before END,
 * in enum order, except REBIRTH_ADD. DrawHelper fills the cells.
 */
#include "screens/features/hero/PopupCharacterStatInfo.h"

#include "framework/cells/CellStat.h"
#include "framework/cells/DrawHelper.h"

REGISTER_SCREEN(PopupCharacterStatInfo, "UI/Popup/PopupCharacterStatInfo");

void PopupCharacterStatInfo::Show() {
    _listStat.Resize(0);
    for (int index = 0; index < static_cast<int>(Config::TYPE_STAT::END); ++index) {
        const auto stat = static_cast<Config::TYPE_STAT>(index);
        if (stat == Config::TYPE_STAT::REBIRTH_ADD) continue;
        GorvaneHelpers::DrawHelper::DrawInfoStat(_listStat.Add(), stat, /*drawBuffMax=*/true);
    }
}
