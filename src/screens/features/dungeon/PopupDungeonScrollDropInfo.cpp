/*
 * Fills a list of cells from the one drop group that the defines name. Cards and equipment are
 * folded into a cell for each run of equal looks, while any other drop gets its own cell with its
 * count.
 */
#include "screens/features/dungeon/PopupDungeonScrollDropInfo.h"

#include <utility>

#include "framework/Utility.h"
#include "framework/cells/CellItem.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"
#include "tables/rows/ItemTables.h"

REGISTER_SCREEN(PopupDungeonScrollDropInfo, "UI/Popup/PopupDungeonScrollDropInfo");

using namespace Config;

void PopupDungeonScrollDropInfo::DrawInfo() {
    using Look = std::pair<TYPE_ITEM_DEFAULT, TYPE_GRADE>;
    // The rows of one grade stand together, so a cell is added only where the look changes.
    const auto addGrade = [this](Look& last, const Look& look) {
        // The exchange stores the new look and returns the one before it, so a repeated look adds
        // nothing.
        if (std::exchange(last, look) != look) AddCell().DrawInfo(look.first, look.second);
    };

    // Emptied first, so that a second draw does not append to the cells of the first.
    _cellList.Resize(0);
    Look lastCard{};
    Look lastGear{};
    const int group = Zun::Define::Int("scroll_dunjeon_character_reward");
    for (const Zun::ItemRandomData& drop : Zun::GetTable<Zun::ItemRandom>().DataList()) {
        if (drop.group != group) continue;
        const auto type = static_cast<TYPE_ITEM>(drop.i_type);
        if (type == TYPE_ITEM::CARD) {
            addGrade(lastCard, {TYPE_ITEM_DEFAULT::LINK, TYPE_GRADE{Zun::Utility::CalcFirstDecimalDigit(drop.i_idx)}});
        } else if (type == TYPE_ITEM::EQUIPMENT) {
            // Index 1234 gives type 12 and grade 3. The last digit is left out, so pieces that
            // differ only there share a cell.
            addGrade(lastGear, {TYPE_ITEM_DEFAULT{drop.i_idx / 100}, TYPE_GRADE{drop.i_idx / 10 % 10}});
        } else {
            AddCell().DrawInfo(type, drop.i_idx, drop.i_cnt);
        }
    }
}

CellItem& PopupDungeonScrollDropInfo::AddCell() {
    CellItem& cell = _cellList.Add();
    cell.InitDraw();
    return cell;
}
