/*
 * Checks a typed nickname on the spot and passes an accepted one to the callback from SetCallback.
 * The create button then stays disabled until OnCreateFailWord or the next Show enables it, so a
 * second name cannot be sent in the meantime.
 */
#include "app/account/PopupGenerateName.h"

#include "engine/core/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "framework/screens/UIHelper.h"
#include "tables/ProfanityHelper.h"

REGISTER_SCREEN(PopupGenerateName, "UI/Popup/PopupNicknameCreate");

namespace {

constexpr int kMaxNameLength = 10;

}  // namespace

void PopupGenerateName::OnCreate() {
    UIBase::OnCreate();
    BtnCreate->OnClick(this, [this] { OnClickCreate(); });
}

void PopupGenerateName::Show() {
    BtnCreate->SetInteractable(true);
}

void PopupGenerateName::OnClickCreate() {
    const std::string name = FieldName->Text();
    // Emptied before the checks, so a refused name has to be typed again; the copy above keeps the
    // text for them.
    FieldName->SetText("");
    // The length is in UTF-16 units, where a character beyond the basic plane counts twice: five
    // such emoji make 10 and pass, six make 12 and are refused.
    if (name.empty() || Unicode::Utf16Length(name) > kMaxNameLength) return ShowMaxWordPopup();
    if (GorvaneHelpers::ProfanityHelper::IsContainProfanity(name)) return ShowProfanityWordPopup();
    // Disabled before the callback runs, so a failure reported from inside it can still enable the
    // button again.
    BtnCreate->SetInteractable(false);
    if (_createCallback) _createCallback(name);
}

void PopupGenerateName::OnCreateSuccessWord() {
    BtnCreate->SetInteractable(false);
    UIHelper::CloseUI<PopupGenerateName>();
}

void PopupGenerateName::OnCreateFailWord() {
    BtnCreate->SetInteractable(true);
}

void PopupGenerateName::ShowMaxWordPopup() {
    UIHelper::ToastKey("str_name_unable_to_create_desc");
}

void PopupGenerateName::ShowSpecialWordPopup() {
    UIHelper::ToastKey("str_name_unable_to_create_desc1");
}

void PopupGenerateName::ShowProfanityWordPopup() {
    UIHelper::ToastKey("str_name_unable_to_create_desc1");
}

void PopupGenerateName::ShowOverlapWordPopup() {
    UIHelper::ToastKey("str_name_unable_to_create_desc2");
}
