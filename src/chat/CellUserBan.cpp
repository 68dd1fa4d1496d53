/*
 * Shows a blocked player's name and, on a tap, asks the server to lift the block, with onUnbanned
 * handed over for the reply.
 */
#include "chat/CellUserBan.h"

#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "server/requests/AccountRequests.h"

REGISTER_COMPONENT(CellUserBan);

void CellUserBan::OnCreate() {
    BtnClose->OnClick(this, [this] { OnClickUnban(); });
}

void CellUserBan::DrawInfo(const std::string& bannedUserName) {
    // Kept unescaped for the request; only the label gets the escaped text.
    _bannedUserName = bannedUserName;
    TextID->SetText(Markup::Escape(bannedUserName));
}

void CellUserBan::OnClickUnban() {
    Server<AccountRequests>().SendUpdateChatBanList(_bannedUserName, Config::TYPE_CHAT_BAN::UNBAN,
                                                    ReplyCallback::Waiting(this, onUnbanned));
}
