/*
 * Runs the opener's callback on Confirm and then hides. The checkbox is saved to DeviceRecords as
 * soon as it changes, so the choice holds even without Confirm.
 */
#include "screens/features/equipment/PopupEvolution.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/GameRoot.h"
#include "player/store/DeviceRecords.h"

REGISTER_SCREEN(PopupEvolution, "UI/Popup/PopupEvolution");

void PopupEvolution::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] { OnClick(); });
    CheckSeeAgain->Changed().Subscribe(this, [](bool on) { UserData<DeviceRecords>().SettingEquipmentEvolution(on); });
}

void PopupEvolution::OnClick() {
    if (_callBack) _callBack();
    Hide();
}
