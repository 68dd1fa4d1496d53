/*
 * Draws one row for a kind of dungeon or for the arena, and opens the popups behind it. DrawInfo
 * stores the kind in _type, and both the price and the tap handlers read it from there. Which of
 * the two entry buttons is active depends on the kind, yet both lead to PopupDungeonFloors.
 */
#include "screens/features/dungeon/CellDungeonMain.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/CountColor.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerDungeons.h"
#include "screens/features/arena/PopupPVPInfo.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/features/dungeon/DungeonLook.h"
#include "screens/features/dungeon/PopupDungeonEquipInfo.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/features/dungeon/PopupDungeonScrollInfo.h"

REGISTER_COMPONENT(CellDungeonMain);

using Config::TYPE_DUNGEON;

namespace {

std::string EquipmentProgress() {
    const auto records = UserData<PlayerDungeons>().GetUserDungeonList(TYPE_DUNGEON::EQUIPMENT);
    // Progress is taken from the record with the lowest floor: with floors 3, 1 and 2 on record
    // and floor 1 at stage 4, the text is "1-4".
    const auto lowest = std::min_element(records.begin(), records.end(),
                                         [](const auto& a, const auto& b) { return a->Floor < b->Floor; });
    // An empty list has no element to dereference, so a default record stands in for it.
    const UserDungeonListData shown = lowest == records.end() ? UserDungeonListData{} : **lowest;
    return Format("{0}-{1}", shown.Floor, shown.Stage);
}

}  // namespace

void CellDungeonMain::OnCreate() {
    // The handlers read _type at the tap, so they are set once and still fit a row redrawn for
    // another kind.
    BtnInfo->OnClick(this, [this] { OpenInfo(); });
    BtnDungeon->OnClick(this, [this] { OpenFloors(); });
    BtnPVP->OnClick(this, [this] { OpenFloors(); });
}

void CellDungeonMain::DrawInfo(TYPE_DUNGEON type) {
    _type = type;
    const bool isArena = type == TYPE_DUNGEON::PVP;
    BtnPVP->SetActive(isArena);
    BtnDungeon->SetActive(!isArena);
    BtnInfo->SetActive(!DungeonEntry::IsGoodsDungeon(type));
    season_.Draw(type);
    DungeonLook::DrawHeading(type, *ImgThumbnail, *TextTitle, *TextDesc);
    TextFloor->SetText(type == TYPE_DUNGEON::EQUIPMENT ? EquipmentProgress() : "");
    // Price falls back to the equipment ticket for the arena, so the arena's row skips it.
    if (!isArena) DrawPrice();
}

void CellDungeonMain::DrawPrice() {
    const DungeonEntry::Price price(_type);
    ImgDungeon->SetSprite(UtilityUI::ItemImg(price.item.Type, price.item.Index));
    TextPrice->SetColor(CountColor(price.owned != 0));
    TextPrice->SetText(Format("({0}/{1})", 1, price.owned));
}

void CellDungeonMain::OpenInfo() const {
    if (_type == TYPE_DUNGEON::PVP) UIHelper::OpenUI<PopupPVPInfo>();
    if (_type == TYPE_DUNGEON::DEFENSE) UIHelper::OpenUI<PopupDungeonScrollInfo>();
    if (_type == TYPE_DUNGEON::EQUIPMENT) UIHelper::OpenUI<PopupDungeonEquipInfo>();
}

void CellDungeonMain::OpenFloors() const {
    UIHelper::OpenUI<PopupDungeonFloors>([type = _type](PopupDungeonFloors& floors) { floors.Show(type); });
}
