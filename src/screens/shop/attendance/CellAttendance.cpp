/*
 * Draws a calendar day and animates its selection. DrawInfo sets the two properties, and their
 * subscribers, set up in OnCreate, switch the check marks and start or stop the selection effect.
 */
#include "screens/shop/attendance/CellAttendance.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "screens/features/ranking/RewardCells.h"

REGISTER_COMPONENT(CellAttendance);

namespace {

constexpr double kStampSeconds = 0.5;

}  // namespace

void CellAttendance::OnCreate() {
    IsCheck.Subscribe(this, [this](bool isCheck) {
        ObjCheck->SetActive(isCheck);
        ObjUnCheck->SetActive(!isCheck);
    });
    IsSelect.Subscribe(this, [this](bool isSelect) { DrawSelection(isSelect); });
}

void CellAttendance::DrawInfo(const Zun::AttendanceData& day, bool isCheck, bool isSelect) {
    DrawRewardCells(CellItems, day.Rewards());
    TextDay->SetText(Format(Zun::GetString("common_attendance_day"), day.order));
    IsCheck.Set(isCheck);
    IsSelect.Set(isSelect);
}

void CellAttendance::DrawSelection(bool isSelect) {
    // Drops a timer still waiting from an earlier selection; otherwise it could start the twinkle
    // on a cell no longer selected.
    stamping_.Dispose();
    UtilityUI::KillTwincle(*ImgSelect);
    ImgSelect->SetActive(isSelect);
    if (!isSelect) return AnimCheck->SetEnabled(true);
    // The animator has the first half second to itself and is turned off before the twinkle
    // starts. Deselecting turns it on again.
    stamping_ = Timer::After(this, kStampSeconds, [this] {
        AnimCheck->SetEnabled(false);
        UtilityUI::Twincle(*ImgSelect, true);
    });
}
