/*
 * Draws a stamp's rewards and day, and shows its state from three flags that its owner sets. A
 * press on the receive button runs the owner's callback, if there is one.
 */
#include "screens/shop/attendance/CellAttendanceFirst.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/cells/CellItem.h"
#include "screens/features/ranking/RewardCells.h"

REGISTER_COMPONENT(CellAttendanceFirst);

void CellAttendanceFirst::OnCreate() {
    for (const auto* state : {&IsCheck, &IsOpen, &IsToday}) state->Subscribe(this, [this] { DrawState(); });
    BtnReceive->OnClick(this, [this] {
        if (callback) callback();
    });
}

void CellAttendanceFirst::DrawInfo(const Zun::AttendanceFirstData& row) {
    DrawRewardCells(CellItems, row.Rewards());
    TextDay->SetText(Format(Zun::GetString("common_attendance_day"), row.order));
}

void CellAttendanceFirst::DrawState() {
    // Exactly one of these three shows: the check once claimed, even if still open, otherwise the
    // button when open or the locked mark when not.
    ObjCheck->SetActive(IsCheck.Get());
    ObjNotAcquired->SetActive(!IsCheck.Get() && !IsOpen.Get());
    BtnReceive->SetActive(!IsCheck.Get() && IsOpen.Get());
    ObjToday->SetActive(IsToday.Get());
}
