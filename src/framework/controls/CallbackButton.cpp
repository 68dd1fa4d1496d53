/*
 * Routes the clicks of the engine button on the same node to one replaceable callback; without
 * such a button, nothing is connected.
 */
#include "framework/controls/CallbackButton.h"

#include "engine/ui/Button.h"

void CallbackButton::OnCreate() {
    _btn = GetComponent<Button>();
    if (_btn) _btn->OnClick(this, [this] { OnClickBtn(); });
}

void CallbackButton::OnDestroy() {
    OnClickCallback = nullptr;
    // _btn is cleared before the call, so a later SetInteractable finds null and does nothing.
    if (_btn) std::exchange(_btn, nullptr)->RemoveAllListeners();
}

void CallbackButton::OnClickBtn() const {
    // A copy, since the callback may assign its successor.
    if (const Action callback = OnClickCallback) callback();
}

void CallbackButton::SetInteractable(bool value) {
    if (_btn) _btn->SetInteractable(value);
}
