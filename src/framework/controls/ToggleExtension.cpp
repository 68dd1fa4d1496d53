/*
 * Shows one of two nodes and hides the other as a toggle changes.
 */
#include "framework/controls/ToggleExtension.h"

#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(ToggleExtension);

void ToggleExtension::Init() {
    // The named target wins over a toggle on this node. With neither, nothing is subscribed.
    const Toggle* toggle = ToggleTarget ? ToggleTarget.Get() : GetComponent<Toggle>();
    if (toggle) toggle->IsOn().Subscribe(this, [this](bool isOn) { OnStateChanged(isOn); });
}

void ToggleExtension::OnStateChanged(bool isOn) {
    ObjOn->SetActive(false);
    ObjOff->SetActive(false);
    (isOn ? ObjOn : ObjOff)->SetActive(true);
}
