/*
 * Lets the player confirm only while both check boxes are ticked, and opens either document in the
 * reader's language. The three buttons all go through OnClick, where confirming runs the callback
 * from Show and then hides the popup.
 */
#include "app/account/PopupPrivacyPolicy.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/LocalizeExtention.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"

REGISTER_SCREEN(PopupPrivacyPolicy, "UI/Popup/PopupPrivacyPolicy");

namespace {

void OpenDocument(const std::string& path) {
    const bool korean = Zun::LocalizeExtention::GetLanguage() == Config::Language::ko;
    // Korean is the plain path and any other language adds a suffix: "/policy/rule" becomes
    // "/policy/rule/en".
    LinkOpener::Current().Open(Settings::Current().PolicyUrl() + path + (korean ? "" : "/en"));
}

}  // namespace

void PopupPrivacyPolicy::OnCreate() {
    UIBase::OnCreate();
    // Shared by both toggles, since the state of the button depends on the two together and either
    // may change last.
    const auto drawConfirm = [this] {
        BtnConfirm->SetInteractable(CheckTermOfUse->IsOn().Get() && CheckPrivacyPolicy->IsOn().Get());
    };
    CheckTermOfUse->IsOn().Subscribe(this, drawConfirm);
    CheckPrivacyPolicy->IsOn().Subscribe(this, drawConfirm);
    BtnTermOfUse->OnClick(this, [this] { OnClick(TYPE_AGREE::TERMSOFUSE); });
    BtnPrivacyPolicy->OnClick(this, [this] { OnClick(TYPE_AGREE::PRIVACYPOLICY); });
    BtnConfirm->OnClick(this, [this] { OnClick(TYPE_AGREE::CONFIRM); });
}

void PopupPrivacyPolicy::Show(Action callback) {
    _callback = std::move(callback);
    // Consent is not carried over from an earlier showing: both boxes have to be ticked anew.
    CheckTermOfUse->SetIsOn(false);
    CheckPrivacyPolicy->SetIsOn(false);
}

void PopupPrivacyPolicy::OnClick(TYPE_AGREE type) {
    if (type == TYPE_AGREE::TERMSOFUSE) return OpenDocument("/policy/rule");
    if (type == TYPE_AGREE::PRIVACYPOLICY) return OpenDocument("/policy/user");
    // Reached for CONFIRM alone, as the two document types have returned above.
    if (_callback) _callback();
    Hide();
}
