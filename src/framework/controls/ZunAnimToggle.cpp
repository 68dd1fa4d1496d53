/*
 * Keeps the animator and one listener in step with a toggle, both driven by the toggle's change
 * signal.
 */
#include "framework/controls/ZunAnimToggle.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(ZunAnimToggle);

void ZunAnimToggle::OnCreate() {
    ani = GetComponent<Animator>();
    mToggle = GetComponent<Toggle>();
    mToggle->Changed().Subscribe(this, [this](bool on) { onValueChange(on); });
}

bool ZunAnimToggle::isOn() const {
    return mToggle->IsOn().Get();
}

void ZunAnimToggle::setIsOn(bool on) {
    // Only the toggle is set here; the look and the listener follow through onValueChange.
    mToggle->SetIsOn(on);
}

void ZunAnimToggle::setState(E_STATE state) {
    ani->Play(state == E_STATE::Normal ? "Normal" : "Selected");
}

void ZunAnimToggle::onValueChange(bool on) {
    setState(on ? E_STATE::Normal : E_STATE::Selected);
    // The look has been set by now, and the copy lets the listener replace itself.
    if (const auto listener = valueChanged) listener(on);
}
