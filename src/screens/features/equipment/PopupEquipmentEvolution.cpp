/*
 * Plans and runs a chain of evolutions within one kind of equipment. Choosing a cell makes
 * PlanChain work out, from the copies held, what each lesser piece yields, and fills _makeQueue
 * with those steps. The button then sends the queue one request at a time, each reply triggering
 * the next, until EndChain redraws and tells the opener.
 */
#include "screens/features/equipment/PopupEquipmentEvolution.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "screens/main/pages/equipment/CellEquipment.h"
#include "screens/main/pages/equipment/CellEquipmentEvolution.h"
#include "server/requests/EquipmentRequests.h"

REGISTER_SCREEN(PopupEquipmentEvolution, "UI/Popup/PopupEquipmentEvolution");

namespace {

// Compares grade1 first and grade2 only on a tie, so (1, 4) comes before (2, 1). The list is
// sorted by this, and PlanChain relies on the same order to stop at the target.
bool SortEquipment(const Zun::EquipmentData& x, const Zun::EquipmentData& y) {
    return std::pair(x.grade1, x.grade2) < std::pair(y.grade1, y.grade2);
}

int CopiesOf(const Zun::EquipmentData& piece) {
    return UserData<PlayerBuild>().GetUserEquipment(piece.idx)->Count;
}

}  // namespace

void PopupEquipmentEvolution::OnCreate() {
    UIBase::OnCreate();
    BtnEvolution->OnClick(this, [this] { OnClick(); });
}

void PopupEquipmentEvolution::Show(Config::TYPE_EQUIPMENT type, Action callback) {
    // Cleared so that the new kind starts on its first cell. DrawInfo alone keeps the choice,
    // which is why the same cell stays selected after a chain.
    _selectCell = nullptr;
    _callBackPageEquipmentDrawInfo = std::move(callback);
    _type = type;
    DrawInfo();
}

void PopupEquipmentEvolution::DrawInfo() {
    _equipmentList = Zun::GetTable<Zun::Equipment>().DataList();
    std::erase_if(_equipmentList, [this](const auto& piece) { return piece.type != Config::ToInt(_type); });
    std::ranges::sort(_equipmentList, SortEquipment);
    _cellItemList.Draw(_equipmentList, [this](CellEquipmentEvolution& cell, const Zun::EquipmentData& piece) {
        cell.DrawInfo(piece, CopiesOf(piece), [this](CellEquipmentEvolution& tapped) { CellCallback(tapped); });
    });
    DrawEquipmentEvolutionInfo();
}

void PopupEquipmentEvolution::CellCallback(CellEquipmentEvolution& cell) {
    _selectCell = &cell;
    DrawEquipmentEvolutionInfo();
}

void PopupEquipmentEvolution::DrawEquipmentEvolutionInfo() {
    // The fallback to cell 0 needs at least one cell.
    if (_cellItemList.Count() == 0) return;
    if (!_selectCell) _selectCell = &_cellItemList[0];
    for (CellEquipmentEvolution* cell : _cellItemList) cell->ShowSelect(cell == _selectCell);

    const Zun::EquipmentData& target = _selectCell->InfoEquipmentData;
    const std::string grade = Zun::GetString(Format("common_grade{0}", target.grade1));
    CellEvolutionEquipment->DrawInfo(target);
    TextInfo->SetText(Format(Zun::GetString("common_equip_evolution_count"), grade, target.grade2, CopiesOf(target)));

    const int made = PlanChain(target);
    TextDesc->SetText(Format("x{0}", made));
    TextDesc->SetColor(CountColor(made > 0));
    // The queue can hold early steps even when none of the target would come out. The button stays
    // off then, so lesser pieces are not used up for nothing.
    BtnEvolution->SetInteractable(made > 0);
}

// Walks from the least piece up and carries what each step makes into the next. If a step took 5
// copies, 12 of the first piece would make 2, and with 4 held of the second, (2 + 4) / 5 would
// make 1 of the third; remainders stay behind. The least piece as target gives 0 and an empty
// queue.
int PopupEquipmentEvolution::PlanChain(const Zun::EquipmentData& target) {
    _makeQueue.clear();
    int made = 0;
    for (const Zun::EquipmentData& piece : _equipmentList) {
        if (!SortEquipment(piece, target)) break;
        made = SaturatingAdd(made, CopiesOf(piece)) / Config::EQUIPMENT_MAX_TIER;
        // The count is the number of pieces made, not the copies used up. Steps that make nothing
        // are left out, so a chain may start above the least piece.
        if (made > 0) _makeQueue.push_back({piece.idx, made});
    }
    return made;
}

void PopupEquipmentEvolution::OnClick() {
    SendEquipmentEvolution();
}

// Each step may need the copies that the step before it made, so the next request waits for the
// reply. An empty queue ends the chain.
void PopupEquipmentEvolution::SendEquipmentEvolution() {
    if (_makeQueue.empty()) return EndChain();
    const Evolution next = _makeQueue.front();
    _makeQueue.pop_front();
    Server<EquipmentRequests>().SendEvolutionEquipment(
        next.idx, next.count,
        ReplyCallback::Waiting(
            this, [this] { SendEquipmentEvolution(); }, [this] { EndChain(); }));
}

// Also reached when a chain stops early. The redraw plans anew from the copies now held, and
// PlanChain clears whatever steps were left in the queue.
void PopupEquipmentEvolution::EndChain() {
    DrawInfo();
    if (_callBackPageEquipmentDrawInfo) _callBackPageEquipmentDrawInfo();
}
