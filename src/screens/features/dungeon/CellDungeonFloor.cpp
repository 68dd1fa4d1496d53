/*
 * Draws a floor with its stages and clear marks, and answers taps on a stage, the heading and the
 * info button. Stages count from 1 but the lists from 0, and the number of stage buttons sets the
 * number of stages.
 */
#include "screens/features/dungeon/CellDungeonFloor.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "screens/features/dungeon/PopupDungeonProbabilityLevel.h"

REGISTER_COMPONENT(CellDungeonFloor);

void CellDungeonFloor::OnCreate() {
    // Whether a stage is clear is worked out at the tap, since `_clearStage` is still 0 when the
    // handlers are set up.
    for (int stage = 1; stage <= STAGE_COUNT(); ++stage)
        BtnStage[stage - 1]->OnClick(this, [this, stage] { OpenTicket(stage, IsStageClear(stage)); });
    BtnFloor->OnClick(this, [this] { OnClickFloor(); });
    BtnInfo->OnClick(this, [this] { OpenProbabilities(); });
}

void CellDungeonFloor::DrawInfo(bool isOpen, Config::TYPE_DUNGEON type, int floor, int clearStage) {
    DrawHeading(isOpen, type, floor, "common_adventure_lock");
    _clearStage = clearStage;
    ImgRewardGrade->SetSprite(Config::GetUIImage(Format("common_grade_label_{0}", floor)));
    BtnFloor->SetInteractable(isOpen);
    for (int stage = 1; stage <= STAGE_COUNT(); ++stage) {
        TextStage[stage - 1]->SetText(Format(Zun::GetString("common_adventure_floor1"), stage));
        // A `clearStage` of 2 marks stages 1 and 2; a closed floor shows no marks.
        ImgStageClear[stage - 1]->SetActive(isOpen && IsStageClear(stage));
    }
}

void CellDungeonFloor::OnClickFloor() {
    // Comes before the callback, so the listener finds this floor already on.
    SetIsOn(true);
    if (_callback) _callback(*this);
}

void CellDungeonFloor::OpenProbabilities() const {
    UIHelper::OpenUI<PopupDungeonProbabilityLevel>(
        [floor = _floor](PopupDungeonProbabilityLevel& popup) { popup.DrawInfo(floor, /*stage=*/1); });
}
