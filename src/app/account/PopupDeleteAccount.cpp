/*
 * Sends the account deletion once the typed text matches STR_DELETE_CONTEXT. The popup is hidden
 * before the request goes out, and the reply either logs the player out or has its result handed
 * to WebNetworkManager.
 */
#include "app/account/PopupDeleteAccount.h"

#include "battle/controller/InGameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "server/WebNetworkManager.h"

REGISTER_SCREEN(PopupDeleteAccount, "UI/Popup/PopupDeleteAccount");

void PopupDeleteAccount::OnCreate() {
    UIBase::OnCreate();
    BtnDelete->OnClick(this, [this] { OnClickDelete(); });
}

void PopupDeleteAccount::Hide() {
    UIBase::Hide();
    ResetInputField();
}

void PopupDeleteAccount::OnClickDelete() {
    // The match is exact, so "Delete" is refused: the field is emptied and the popup stays open.
    if (InputContent->Text() != STR_DELETE_CONTEXT) return ResetInputField();
    Hide();
    SendDelete();
}

void PopupDeleteAccount::ResetInputField() {
    InputContent->SetText("");
}

void PopupDeleteAccount::SendDelete() {
    const auto onReply = [](const Reply& reply) {
        reply.Succeeded() ? InGameController::Instance().LogOut() : WebNetworkManager::OnResultType(reply.Result());
    };
    Server<AccountRequests>().SendDeleteUserAccount({this, onReply});
}
