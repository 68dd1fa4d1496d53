/*
 * Taps write OptionState, and the subscription to it shows one half and hides the other.
 */
#include "app/options/CellOptionSlot.h"

#include "engine/ui/Button.h"

REGISTER_COMPONENT(CellOptionSlot);

void CellOptionSlot::OnCreate() {
    OptionState.Subscribe(this, [this](bool on) { ChangeOptionState(on); });
    TextDisabledOn->OnClick(this, [this] { OptionState.Set(true); });
    TextDisabledOff->OnClick(this, [this] { OptionState.Set(false); });
}

void CellOptionSlot::Bind(ReactiveProperty<bool>& option) {
    // The option is subscribed first, so its value reaches the switch before the switch can write
    // back. The pair relies on Set staying silent for an unchanged value.
    option.Subscribe(this, [this](bool on) { OptionState.Set(on); });
    OptionState.Subscribe(this, [&option](bool on) { option.Set(on); });
}

void CellOptionSlot::ChangeOptionState(bool on) {
    ObjOn->SetActive(on);
    ObjOff->SetActive(!on);
}
