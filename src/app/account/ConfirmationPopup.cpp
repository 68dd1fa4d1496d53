/*
 * Confirming runs the callback given to Show and leaves the popup open unless a subclass hides it,
 * as PopupGuestLogin does, while cancelling just hides it.
 */
#include "app/account/ConfirmationPopup.h"

#include "engine/ui/Button.h"

REGISTER_SCREEN(PopupGuestLogin, "UI/Popup/PopupGuestLogin");
REGISTER_SCREEN(PopupDeleteAccountCaution, "UI/Popup/PopupDeleteAccountCaution");

void ConfirmationPopup::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] { OnConfirm(); });
    BtnCancel->OnClick(this, [this] { Hide(); });
}

void ConfirmationPopup::OnConfirm() {
    // Running a copy lets the callback call Show, which replaces the member, without destroying
    // the function that is still running.
    if (const Action callback = _callbackConfirm) callback();
}

void PopupGuestLogin::OnConfirm() {
    ConfirmationPopup::OnConfirm();
    Hide();
}
