/*
 * Runs the tab that turns several copies of a piece into the next piece of its type.
 * SettingEvolutionTab loads the price and connects the buttons, so it has to run before the first
 * draw. DrawEvolutionTab finds the target and starts from the largest count the copies allow, and
 * the plus and minus buttons then change that count within the same limit. A reply from the
 * server, or a change made in the batch popup, leads to a redraw of this screen and its opener.
 */
#include "screens/features/equipment/PopupEquipEnhancement.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "screens/features/equipment/PopupEquipmentEvolution.h"
#include "screens/main/pages/equipment/CellEquipment.h"
#include "server/requests/EquipmentRequests.h"
#include "tables/rows/Define.h"

namespace {

/// Null for the best piece of its kind.
const Zun::EquipmentData* NextPiece(const Zun::EquipmentData& piece) {
    // Takes the first row of the same type with a higher order, so the table must list each type
    // in ascending order for this to be the very next piece. The result points into the table and
    // is not a copy.
    for (const auto& row : Zun::GetTable<Zun::Equipment>().DataList()) {
        if (row.type == piece.type && row.order > piece.order) return &row;
    }
    return nullptr;
}

}  // namespace

void PopupEquipEnhancement::SettingEvolutionTab() {
    _evolutionPrice = Zun::Define::Int("equip_evolution_value");
    BtnMinus->OnClick(this, [this] { OnClickMakeCount(/*isAdd=*/false); });
    BtnPlus->OnClick(this, [this] { OnClickMakeCount(/*isAdd=*/true); });
    BtnEvolution->OnClick(this, [this] { OnClickEvolution(); });
    BtnBatchEvolution->OnClick(this, [this] { OnClickBatchEvolution(); });
}

void PopupEquipEnhancement::DrawEvolutionTab() {
    const Zun::EquipmentData* target = NextPiece(_selectEquipmentData);
    // 0 stands for no target. MostEvolutions reads this field, so it must be set before the count
    // below.
    _evolutionEquipmentIdx = target ? target->idx : 0;
    _makeCount = MostEvolutions();

    TextEvolutionCurrentName->SetText(Zun::GetString(_selectEquipmentData.name));
    CellEvolutionEquipmentCurrent->DrawInfo(_selectEquipmentData);
    for (Node* node : {&TextEvolutionNextName->GetNode(), &CellEvolutionEquipmentNext->GetNode(),
                       ImgEvolutionNextArrow.Get(), ObjEvolutionLayerMiddle.Get(), ObjEvolutionLayerBottom.Get()}) {
        node->SetActive(target != nullptr);
    }
    // For the best piece the controls are hidden by the loop above, and there is no target to read
    // a name or count from.
    if (!target) {
        TextCurrentEquipmetnCount->SetText("");
        TextEvolutionEquipmentCount->SetText(Zun::GetString("common_evolution_impossible"));
        return;
    }
    TextEvolutionNextName->SetText(Zun::GetString(target->name));
    CellEvolutionEquipmentNext->DrawInfo(*target);
    // These depend on the count at the time of the draw, which is the maximum. They stay enabled
    // when the player steps down to 0, so that plus can bring the count back up.
    BtnMinus->SetInteractable(_makeCount > 0);
    BtnPlus->SetInteractable(_makeCount > 0);
    DrawMakeCount();
}

void PopupEquipEnhancement::DrawMakeCount() {
    const int targetCount = UserData<PlayerBuild>().GetUserEquipment(_evolutionEquipmentIdx)->Count;
    TextMakeCount->SetText(FormatValue(_makeCount));
    // With 23 copies, a price of 5 and a count of 4, this shows 23 with -20 in red.
    TextCurrentEquipmetnCount->SetText(
        Format("{0} (<color=#FF0000>-{1}</color>)", Owned().Count, _makeCount * _evolutionPrice));
    TextEvolutionEquipmentCount->SetText(Format("{0} (<color=#00FF00>+{1}</color>)", targetCount, _makeCount));
    BtnEvolution->SetInteractable(_makeCount > 0);
}

int PopupEquipEnhancement::MostEvolutions() const {
    // The checks prevent a division by zero and give 0 when there is no target; a negative count
    // is treated as 0. The division rounds down, so 23 copies at a price of 5 make 4.
    return _evolutionEquipmentIdx != 0 && _evolutionPrice > 0 ? std::max(Owned().Count, 0) / _evolutionPrice : 0;
}

void PopupEquipEnhancement::OnClickMakeCount(bool isAdd) {
    // The limit is worked out again at each click, so the count follows the copies owned now.
    _makeCount = std::clamp(_makeCount + (isAdd ? 1 : -1), 0, MostEvolutions());
    DrawMakeCount();
}

void PopupEquipEnhancement::OnClickEvolution() {
    const auto onReply = [this](const Reply& reply) {
        if (reply.Succeeded()) Zun::PlaySound("effect_reward");
        // Redraws after a failure too, and that sets the count back to the maximum.
        RedrawWithOpener();
    };
    Server<EquipmentRequests>().SendEvolutionEquipment(_selectEquipmentData.idx, _makeCount,
                                                       ReplyCallback::Waiting(this, onReply));
}

void PopupEquipEnhancement::OnClickBatchEvolution() {
    UIHelper::OpenUI<PopupEquipmentEvolution>(
        [this](PopupEquipmentEvolution& popup) { popup.Show(_typeEquipment, [this] { RedrawWithOpener(); }); });
}
