/*
 * Draws one floor of the defense dungeon from its table row: heading and lock, monster elements,
 * four reward slots and the ticket price. DrawInfo can be called again on the same cell, so each
 * slot is reset and shown or hidden anew. The cleared flag it stores decides between the
 * first-clear reward and the cleared mark, and is later handed to the ticket popup.
 */
#include "screens/features/dungeon/CellDungeonScrollFloor.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/CountColor.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/features/dungeon/DungeonLook.h"
#include "screens/features/dungeon/PopupDungeonScrollDropInfo.h"
#include "screens/features/stage/MonsterElements.h"
#include "tables/Tables.h"
#include "tables/rows/StageTables.h"

REGISTER_COMPONENT(CellDungeonScrollFloor);

using namespace Config;

namespace {

/// Defense floors have no stages.
constexpr int kStage = 0;

// Returns a copy of the first row with this floor. An unknown floor gives a default row instead of
// an error.
Zun::DungeonData RowOfFloor(TYPE_DUNGEON type, int floor) {
    for (const Zun::DungeonData* row : DungeonLook::RowsOf(type))
        if (row->floor == floor) return *row;
    return {};
}

}  // namespace

void CellDungeonScrollFloor::OnCreate() {
    BtnFloor->OnClick(this, [this] {
        if (_onClickFloorCallback) _onClickFloorCallback(*this);
    });
    BtnInfo->OnClick(this, [] {
        UIHelper::OpenUI<PopupDungeonScrollDropInfo>([](PopupDungeonScrollDropInfo& popup) { popup.DrawInfo(); });
    });
    // _isClear is read at the tap, so the ticket popup gets the state of the latest draw.
    BtnDungeon->OnClick(this, [this] { OpenTicket(kStage, _isClear); });
}

void CellDungeonScrollFloor::DrawInfo(bool isOpen, TYPE_DUNGEON type, int floor, bool isClear) {
    DrawHeading(isOpen, type, floor, "common_adventure_lock2");
    // Must be set before DrawRewards, which reads it for the first-clear slot and the cleared
    // mark.
    _isClear = isClear;
    BtnDungeon->SetInteractable(isOpen);
    SetIsOn(true);

    const Zun::DungeonData row = RowOfFloor(type, floor);
    ShowMonsterElements(ImgAttribute, row);
    DrawRewards(row);

    const DungeonEntry::Price price(type);
    ImgTicket->SetSprite(UtilityUI::ItemImg(price.item.Type, price.item.Index));
    TextTicketCount->SetText(Format("({0}/{1})", price.item.Count, price.owned));
    TextTicketCount->SetColor(CountColor(price.IsAffordable()));
}

// A slot is hidden when its type or amount is 0. The first-clear slot goes by _isClear instead, so
// it is offered just until the floor is cleared.
void CellDungeonScrollFloor::DrawRewards(const Zun::DungeonData& row) {
    DrawReward(REWARD_SLOT::SCROLL, row.d_type1 != 0, static_cast<TYPE_ITEM>(row.d_type1), row.d_idx1, row.d_cnt1);
    DrawReward(REWARD_SLOT::GOLD, row.d_gold != 0, TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::GOLD), row.d_gold);
    DrawReward(REWARD_SLOT::EXP, row.d_exp != 0, TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::EXP), row.d_exp);
    DrawReward(REWARD_SLOT::FIRST_CLEAR, !_isClear, static_cast<TYPE_ITEM>(row.first_d_type), row.first_d_idx,
               row.first_d_value)
        .ShowFirstClear(true);
    ImgFloorClear->SetActive(_isClear);
}

CellItem& CellDungeonScrollFloor::DrawReward(REWARD_SLOT slot, bool isShown, TYPE_ITEM type, int index,
                                             uint64_t count) {
    // The slot's number is the index into the cells named "Reward", so the enum and the layout
    // must keep the same order.
    CellItem& cell = *cellItems[ToInt(slot)];
    cell.SetActive(isShown);
    cell.InitDraw();
    // A hidden slot gets no item, as its type may be 0.
    if (isShown) cell.DrawInfo(type, index, count);
    return cell;
}
