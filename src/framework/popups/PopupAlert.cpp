/*
 * Fills the alert and handles its two buttons. Both clicks go through OnClickButton, which hides
 * the alert and, for Confirm, runs the callback that the latest Show stored.
 */
#include "framework/popups/PopupAlert.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"

REGISTER_SCREEN(PopupAlert, "UI/Popup/PopupAlert");

void PopupAlert::OnCreate() {
    UIBase::OnCreate();
    BtnCancel->OnClick(this, [this] { OnClickButton(false); });
    BtnConfirm->OnClick(this, [this] { OnClickButton(true); });
}

void PopupAlert::Show(ALERT_BUTTON button, const std::string& title, const std::string& desc, Action callBack,
                      const std::string& textCancel, const std::string& textConfirm) {
    TextTitle->SetText(title);
    TextDesc->SetText(desc);
    TextCancel->SetText(textCancel.empty() ? Zun::GetString("common_cancel") : textCancel);
    TextConfirm->SetText(textConfirm.empty() ? Zun::GetString("common_ok") : textConfirm);
    // Each single-button mode hides the other button: BUTTON_ONE_CONFIRM leaves Confirm,
    // BUTTON_ONE_CANCEL leaves Cancel, and BUTTON_TWO passes both tests and leaves both.
    BtnCancel->SetActive(button != BUTTON_ONE_CONFIRM);
    BtnConfirm->SetActive(button != BUTTON_ONE_CANCEL);
    // Replaced on every Show, even by null, so a callback from an earlier alert cannot run for
    // this one.
    _callBackConfirm = std::move(callBack);
}

void PopupAlert::OnClickButton(bool confirmed) {
    // Taken first: hiding may open the next alert, which brings its own callback.
    const Action callback = confirmed ? _callBackConfirm : nullptr;
    Hide();
    if (callback) callback();
}
