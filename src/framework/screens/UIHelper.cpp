/*
 * Wraps the toast and alert popups in plain function calls, each of which goes through `OpenUI`
 * and fills the popup in its load callback.
 */
#include "framework/screens/UIHelper.h"

#include "engine/core/Format.h"
#include "framework/LocalizeExtention.h"
#include "framework/popups/PopupAlert.h"
#include "framework/popups/PopupToastMessage.h"

namespace GorvaneHelpers::UIHelper {
namespace {

void OpenAlert(PopupAlert::ALERT_BUTTON buttons, std::string title, std::string desc, Action onConfirm) {
    // The texts and the action are captured by value, because a popup's first load ends in a later
    // frame, after this call has returned.
    OpenUI<PopupAlert>([=](PopupAlert& alert) { alert.Show(buttons, title, desc, onConfirm); });
}

}  // namespace

void Toast(std::string text, float seconds) {
    OpenUI<PopupToastMessage>([=](PopupToastMessage& toast) { toast.SetData("", text, seconds); });
}

void ToastKey(std::string_view key) {
    Toast(Zun::GetString(std::string(key)));
}

void OpenSystemToastUI(int result) {
    // Result 12, for example, looks up the text key "str_resulttype_12".
    ToastKey(Format("str_resulttype_{0}", result));
}

void Alert(std::string title, std::string desc, Action onConfirm) {
    OpenAlert(PopupAlert::BUTTON_ONE_CONFIRM, std::move(title), std::move(desc), std::move(onConfirm));
}

void Confirm(std::string title, std::string desc, Action onConfirm) {
    OpenAlert(PopupAlert::BUTTON_TWO, std::move(title), std::move(desc), std::move(onConfirm));
}

}  // namespace GorvaneHelpers::UIHelper
