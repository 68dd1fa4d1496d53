/*
 * Shows the entries of one kind of dungeon at a time, with arrows that step through the kinds in a
 * circle. Show and the arrows set _type and go through CheckKind, which draws equipment and
 * defense at once and asks the server first for the others. DrawInfo then redraws the header and
 * fills the one list, or the arena cell, that fits _type. Equipment floors fold so that one at
 * most is open, and the scroll position is moved by a single tween.
 */
#include "screens/features/dungeon/PopupDungeonFloors.h"

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/store/PlayerDungeons.h"
#include "screens/features/arena/CellDungeonPVP.h"
#include "screens/features/dungeon/CellDungeonFloor.h"
#include "screens/features/dungeon/CellDungeonGoldEXP.h"
#include "screens/features/dungeon/CellDungeonScrollFloor.h"
#include "screens/features/dungeon/DungeonLook.h"
#include "server/requests/ArenaRequests.h"
#include "server/requests/BattleRequests.h"
#include "tables/rows/StageTables.h"

REGISTER_SCREEN(PopupDungeonFloors, "UI/Popup/PopupDungeonFloors");

using Config::TYPE_DUNGEON;

namespace {

// The kinds are numbered from 1 and the arena is the last, so its number is also their count.
constexpr int kKindCount = Config::ToInt(TYPE_DUNGEON::PVP);
constexpr int kDefenseFloorsShown = 6;
constexpr float kScrollDelay = 0.2f;
constexpr float kScrollSeconds = 1;

/// The floors that follow one another from 1.
int CountEquipmentFloors() {
    int count = 0;
    // Relies on rows in rising floor order. Floors 1, 1, 2, 2, 4 give 2: repeated stages do not
    // count, and the gap before 4 ends the run.
    for (const Zun::DungeonData* row : DungeonLook::RowsOf(TYPE_DUNGEON::EQUIPMENT))
        if (row->floor == count + 1) ++count;
    return count;
}

}  // namespace

void PopupDungeonFloors::OnCreate() {
    UIBase::OnCreate();
    BtnArrowLeft->OnClick(this, [this] { OnClick(/*isRight=*/false); });
    BtnArrowRight->OnClick(this, [this] { OnClick(/*isRight=*/true); });
}

void PopupDungeonFloors::Show(TYPE_DUNGEON type) {
    _type = type;
    CheckKind();
}

void PopupDungeonFloors::Hide() {
    // No cell equals null, so this folds them all.
    UnfoldOnly(nullptr);
    UIBase::Hide();
}

void PopupDungeonFloors::OnClick(bool isRight) {
    // A step left is a step of count - 1 to the right, which keeps the remainder from going
    // negative. With five kinds, right from 5 gives (4 + 1) % 5 + 1 = 1, and left from 1 gives (0
    // + 4) % 5 + 1 = 5.
    const int step = isRight ? 1 : kKindCount - 1;
    _type = static_cast<TYPE_DUNGEON>((Config::ToInt(_type) - 1 + step) % kKindCount + 1);
    CheckKind();
    ScrollDownSoon();
}

void PopupDungeonFloors::CheckKind() {
    if (_type == TYPE_DUNGEON::EQUIPMENT || _type == TYPE_DUNGEON::DEFENSE) return DrawInfo();

    // The last kind's entries must not stay on offer under this kind's name.
    DungeonLook::DrawHeading(_type, *ImgBg, *TextTitle, *TextDesc);
    HideEntries();
    // Reads _type when it runs, so a late reply draws the kind on show at that moment.
    const Action draw = [this] { DrawInfo(); };
    const ReplyCallback callback = ReplyCallback::Waiting(this, draw, draw);
    if (_type == TYPE_DUNGEON::PVP) return Server<ArenaRequests>().SendGetArenaInfo(callback);
    Server<BattleRequests>().SendGetUserDugeontCountList(_type, callback);
}

void PopupDungeonFloors::DrawInfo() {
    DrawHeader();
    // Needed here too: equipment and defense come straight from CheckKind with the old entries in
    // place, and the Add calls below would otherwise pile up cells.
    HideEntries();
    if (_type == TYPE_DUNGEON::EQUIPMENT) return DrawEquipmentFloors();
    if (_type == TYPE_DUNGEON::DEFENSE) return DrawDefenseFloors();
    if (_type != TYPE_DUNGEON::PVP) return _cellDungeonGoldExp.Add().DrawInfo(_type);
    CellPVP->SetActive(true);
    CellPVP->DrawInfo();
}

void PopupDungeonFloors::DrawHeader() {
    DungeonLook::DrawHeading(_type, *ImgBg, *TextTitle, *TextDesc);
    season_.Draw(_type);
    const DungeonEntry::Price price(_type);
    ObjTicket->SetActive(_type != TYPE_DUNGEON::PVP);
    ImgTicket->SetSprite(UtilityUI::ItemImg(price.item.Type, price.item.Index));
    TextTicketCount->SetText(FormatValue(price.owned));
    TextTicketCount->SetColor(CountColor(price.owned != 0));
}

void PopupDungeonFloors::HideEntries() {
    TextFloors->SetActive(false);
    CellPVP->SetActive(false);
    _cellItemList.Resize(0);
    _cellDungeonScrollItemList.Resize(0);
    _cellDungeonGoldExp.Resize(0);
}

void PopupDungeonFloors::DrawEquipmentFloors() {
    const auto records = UserData<PlayerDungeons>().GetUserDungeonList(_type);
    _cellItemList.Resize(CountEquipmentFloors());
    const CellDungeonFloor* highestOpen = nullptr;
    for (int i = 0; i < _cellItemList.Count(); ++i) {
        // Records are matched to cells by position, so they must be in floor order without gaps. A
        // floor past the last record shows stage 0.
        const bool isBegun = i < std::ssize(records);
        // Looks at the cell before, which must already be drawn, so the loop has to run upwards.
        // With two records, the third floor opens only if the second is clear.
        const bool isOpen = isBegun || i == 0 || _cellItemList[i - 1].IsFloorClear();
        _cellItemList[i].DrawInfo(isOpen, _type, isBegun ? records[i]->Floor : i + 1, isBegun ? records[i]->Stage : 0);
        if (isOpen) highestOpen = &_cellItemList[i];
    }
    UnfoldOnly(highestOpen);
    ResetVerticalScroll();
}

void PopupDungeonFloors::DrawDefenseFloors() {
    const int floorCount = static_cast<int>(DungeonLook::RowsOf(_type).size());
    const auto records = UserData<PlayerDungeons>().GetUserDungeonList(_type);
    // The last record is taken as the highest floor cleared; no records means none.
    const int cleared = records.empty() ? 0 : records.back()->Floor;
    const int lowest = std::max(cleared, 1);
    // Lists up to six floors, highest first, starting from the last one cleared. With 8 of 100
    // cleared, these are 13 down to 8: 8 is clear, 9 is open and the rest are locked. With none
    // cleared, they are 6 down to 1 and just floor 1 is open.
    for (int floor = std::min(lowest + kDefenseFloorsShown - 1, floorCount); floor >= lowest; --floor)
        _cellDungeonScrollItemList.Add().DrawInfo(floor <= cleared + 1, _type, floor, floor <= cleared);

    TextFloors->SetText(Format(Zun::GetString("common_dunjeon2_progress"), cleared, floorCount));
    TextFloors->SetActive(true);
    // The floor to play next stands near the bottom of the list, so the view moves there.
    ScrollDownSoon();
}

void PopupDungeonFloors::SetUpFloor(CellDungeonFloor& cell) {
    // Tapping a floor that is already unfolded leaves it unfolded.
    cell.SetCallback([this](CellDungeonFloor& tapped) { UnfoldOnly(&tapped); });
}

void PopupDungeonFloors::UnfoldOnly(const CellDungeonFloor* unfolded) {
    // Compares addresses, so the pointer must come from the current list.
    for (CellDungeonFloor* cell : _cellItemList) cell->SetIsOn(cell == unfolded);
}

void PopupDungeonFloors::ScrollDownSoon() {
    Timer::After(this, kScrollDelay, [this] { MoveVerticalScrollTo(0, kScrollSeconds); });
}

void PopupDungeonFloors::MoveVerticalScrollTo(float value) {
    // A tween still running would overwrite the new position on its next step.
    _scrollTweener.Kill();
    ScrollList->SetVerticalPosition(value);
}

Tween PopupDungeonFloors::MoveVerticalScrollTo(float endValue, float duration) {
    _scrollTweener.Kill();
    const float from = ScrollList->VerticalPosition();
    const auto scroll = [this](float position) { ScrollList->SetVerticalPosition(position); };
    // The time shrinks with the starting position: from 0.5, a duration of 1 second becomes half a
    // second, and from 0 there is no time to wait. The clamp covers positions outside 0 to 1,
    // which would give a negative or overlong time.
    _scrollTweener =
        Tweens::Number(this, from, endValue, duration * std::clamp(from, 0.f, 1.f), scroll).SetEase(Ease::InOutBack);
    return _scrollTweener;
}
