/*
 * Remembers the region last tapped and stores it only when the player confirms, so leaving the
 * popup another way changes nothing on the device. Ticking a toggle in Show reflects the current
 * region and does not count as a tap.
 */
#include "app/account/PopupServerChoose.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/GameRoot.h"
#include "framework/LoginManager.h"
#include "player/store/DeviceRecords.h"

REGISTER_SCREEN(PopupServerChoose, "UI/Popup/PopupServerChoose");

using Config::TYPE_SERVER;

void PopupServerChoose::OnCreate() {
    UIBase::OnCreate();
    ToggleKr->PointerClick().Subscribe(this, [this] { _server = TYPE_SERVER::KR; });
    ToggleGlobal->PointerClick().Subscribe(this, [this] { _server = TYPE_SERVER::GlOBAL; });
    BtnConfirm->OnClick(this, [this] {
        SetServer(_server);
        Hide();
    });
}

void PopupServerChoose::Show() {
    (LoginManager::Instance().Server == TYPE_SERVER::KR ? ToggleKr : ToggleGlobal)->SetIsOn(true);
}

// Both toggles are cleared because Show turns one on and never turns the other off.
void PopupServerChoose::Hide() {
    UIBase::Hide();
    ToggleKr->SetIsOn(false);
    ToggleGlobal->SetIsOn(false);
}

// Saves at once, so the choice is not left in memory alone; being static, it works without an open
// popup.
void PopupServerChoose::SetServer(TYPE_SERVER server) {
    DeviceRecords& player = UserData<DeviceRecords>();
    player.DeviceData.Server.Set(server);
    player.SaveDeviceData();
}
