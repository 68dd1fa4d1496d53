/*
 * Sends a ban for one name, and hides and calls back only from the reply handler. DrawInfo must
 * run before the block button is used, because it sets the name that is sent.
 */
#include "chat/PopupBan.h"

#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "server/requests/AccountRequests.h"

REGISTER_SCREEN(PopupBan, "UI/Popup/PopupBan");

void PopupBan::OnCreate() {
    UIBase::OnCreate();
    BtnBlock->OnClick(this, [this] { OnClickBan(); });
    BtnCancel->OnClick(this, [this] { Hide(); });
}

void PopupBan::DrawInfo(const std::string& banUserName) {
    _banUserName = banUserName;
    // Only the label gets the escaped name; the request uses the name as given.
    TextUserID->SetText(Markup::Escape(banUserName));
}

void PopupBan::OnClickBan() {
    // The name is copied, so a later DrawInfo can't change whom a waiting reply reports.
    const auto onBanned = [this, name = _banUserName] {
        Hide();
        if (_callback) _callback(name);
    };
    Server<AccountRequests>().SendUpdateChatBanList(_banUserName, Config::TYPE_CHAT_BAN::BAN,
                                                    ReplyCallback::Waiting(this, onBanned));
}
