#pragma once

#include <string>

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// The account: loading, creating, moving and deleting it, the tables, coupons, chat bans and the server's notices.
class AccountRequests : public RequestSender {
public:
    void SendGetTableList(Callback callback = {});
    /// Loads the account, after finding its region and, for a new player, after the terms and the nickname.
    /// Passes nothing; a refusal gives up.
    void SendGetUserAccountInfo(Callback callback = {});
    void SendGetUserAccountData(Callback callback = {});
    /// `callback` waits for the new account to load, through any number of refused names.
    void SendCreatUserAccount(const std::string& name, Callback callback = {});
    /// No toast. When the new identity has an account already, the callback waits for the player to confirm.
    void SendUpdateUserAccount(const std::string& newUserId, Callback callback = {});
    /// No toast.
    void SendDeleteUserAccount(Callback callback = {});
    /// A refusal gives up.
    void SendExecuteCoupon(const std::string& coupon, Callback callback = {});
    /// A refusal gives up.
    void SendUpdateChatBanList(const std::string& banUserName, Config::TYPE_CHAT_BAN type, Callback callback = {});
    void GetNoticeData(Callback callback = {});
    void GetServerBreakingInfo(Callback callback = {});
    void SendGetBanUserInfo(Callback callback = {});
};
