/*
 * Counts a reminder popup down once a second and closes it at zero. Closing starts a cooldown, and
 * IsOpenAble refuses the popup while that cooldown runs or once the player has chosen never to see
 * it.
 */
#include "tutorial/PopupDeathGuide.h"

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/GameRoot.h"
#include "framework/config/Config.h"
#include "player/store/DeviceRecords.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupDeathGuide, "UI/Popup/PopupDeathGuide");

namespace {

bool IsNeverShown() {
    return UserData<DeviceRecords>().PlayOptionData.OptionDeathGuide.Get();
}

}  // namespace

void PopupDeathGuide::OnCreate() {
    UIBase::OnCreate();
    ToggleNeverShow->SetIsOn(IsNeverShown());
    ToggleNeverShow->Changed().Subscribe(this, [this](bool neverShow) {
        if (neverShow == IsNeverShown()) return;
        // Saved before Hide, which reads the choice back to decide whether a cooldown is needed.
        UserData<DeviceRecords>().SettingDeathGuide(neverShow);
        Hide();
    });
}

bool PopupDeathGuide::IsOpenAble() const {
    return !cooldown_.IsActive() && !IsNeverShown();
}

void PopupDeathGuide::Show(bool isForceShow) {
    _obsDisposable.Dispose();
    remaining_ = Zun::Define::Int("death_popup_exit");
    UpdateTextSeconds();
    _obsDisposable = Timer::Every(this, Config::ONE, [this] { Tick(); });
    ToggleNeverShow->SetActive(!isForceShow);
}

void PopupDeathGuide::Hide() {
    UIBase::Hide();
    // The timer has no callback, since IsOpenAble only asks whether it is still active. With the
    // never-show choice set, that choice alone keeps the popup away.
    if (!IsNeverShown()) cooldown_ = Timer::After(this, Zun::Define::Int("death_popup_limit"), nullptr);
}

void PopupDeathGuide::Tick() {
    remaining_ = std::max(0, remaining_ - 1);
    if (remaining_ == 0) {
        _obsDisposable.Dispose();
        Hide();
    }
    UpdateTextSeconds();
}

void PopupDeathGuide::UpdateTextSeconds() {
    TextSeconds->SetText(Format("{0}s...", remaining_));
}
