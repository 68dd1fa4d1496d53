// What the player sees of a refused or failed request.

#include "app/account/PopupGenerateName.h"
#include "app/notices/PopupServerAlert.h"
#include "app/notices/PopupUpdateVersion.h"
#include "battle/controller/InGameController.h"
#include "engine/core/Format.h"
#include "engine/host/Application.h"
#include "framework/LocalizeExtention.h"
#include "framework/api/Endpoints.h"
#include "framework/screens/UIHelper.h"
#include "server/WebNetworkManager.h"
#include "tables/rows/Define.h"

namespace {

// OnError compares failed URLs with the paths of these two endpoints, so the senders below and
// that check must go on using the same constants.
constexpr const Api::Endpoint& kMaintenance = Api::Named("GetServerBreakingInfo");
constexpr const Api::Endpoint& kBan = Api::Named("GetBanUserInfo");

/// Null for a status that the game server gives no meaning.
const char* NameOf(TYPE_STATUS_CODE status) {
    // There is no default case, so an unlisted number ends in the null below; OnError then shows a
    // plain toast and leaves the game running.
    switch (status) {
        case TYPE_STATUS_CODE::UNKNOWN_PAKET_INFO: return "UNKNOWN_PAKET_INFO";
        case TYPE_STATUS_CODE::UNKNOWN: return "UNKNOWN";
        case TYPE_STATUS_CODE::DUPLICATE_CONNECTION: return "DUPLICATE_CONNECTION";
        case TYPE_STATUS_CODE::NOT_USER_ACCOUNT: return "NOT_USER_ACCOUNT";
        case TYPE_STATUS_CODE::BREAKING_SERVER: return "BREAKING_SERVER";
        case TYPE_STATUS_CODE::NOT_TABLE_VERSION: return "NOT_TABLE_VERSION";
        case TYPE_STATUS_CODE::BAN_USER: return "BAN_USER";
        case TYPE_STATUS_CODE::NOT_GAME_VERSION: return "NOT_GAME_VERSION";
    }
    return nullptr;
}

// The lambda copies `text` and `onConfirm`, so the popup's step does not depend on the caller's
// references lasting.
void ShowServerAlert(const std::string& text, const Action& onConfirm = {}) {
    UIHelper::OpenUI<PopupServerAlert>([=](PopupServerAlert& alert) {
        alert.Show(PopupServerAlert::BUTTON_ONE_CONFIRM, Zun::GetString("common_notice"), text, onConfirm);
    });
}

// Confirming this alert quits the application, while the ban alert below passes no confirm step.
void ShowMaintenance(const std::string& start, const std::string& end) {
    ShowServerAlert(Format(Zun::GetString("common_inspection_info"), start, end),
                    [] { Application::Current().Quit(); });
}

void ShowBan(const std::string& start, const std::string& end) {
    ShowServerAlert(Format(Zun::GetString("common_ban_info"), start, end));
}

// Both dates are read before the alert opens. A reply that lacks one therefore fails without
// showing anything, and Conclude gives the callback up.
void OnGetServerBreakingInfo(const Reply& reply, const ReplyCallback& callback) {
    ShowMaintenance(reply.Text("StartDate"), reply.Text("EndDate"));
    callback(reply);
}

void OnGetBanUserInfo(const Reply& reply, const ReplyCallback& callback) {
    ShowBan(reply.Text("StartDate"), reply.Text("EndDate"));
    callback(reply);
}

// Does nothing unless the nickname popup is there, so it can be called for any refusal; a result
// other than these four leaves the popup as it is.
void ShowNicknameProblem(RESULT_TYPE result) {
    auto* popup = UIHelper::GetUI<PopupGenerateName>();
    if (!popup) return;
    if (result == RESULT_TYPE::LACK_NAME_LEN) popup->ShowMaxWordPopup();
    if (result == RESULT_TYPE::SPECIAL_CHARACTERS) popup->ShowSpecialWordPopup();
    if (result == RESULT_TYPE::PROFANITY) popup->ShowProfanityWordPopup();
    if (result == RESULT_TYPE::DUPLICATION_NAME) popup->ShowOverlapWordPopup();
}

// Must come after the last AbandonRequests in EndGame. For BREAKING_SERVER and BAN_USER it queues
// a new request for the dates, which would otherwise be given up with the rest, and the alert
// would never show.
void ExplainEndOfGame(WebNetworkManager& network, TYPE_STATUS_CODE status) {
    switch (status) {
        case TYPE_STATUS_CODE::UNKNOWN_PAKET_INFO: return UIHelper::Toast("Error Server Info");
        case TYPE_STATUS_CODE::UNKNOWN: return UIHelper::Toast("Error Unknown");
        case TYPE_STATUS_CODE::DUPLICATE_CONNECTION: return ShowServerAlert(Zun::GetString("common_account_same"));
        case TYPE_STATUS_CODE::NOT_USER_ACCOUNT: return UIHelper::Toast("Error Account Info");
        case TYPE_STATUS_CODE::BREAKING_SERVER: return network.GetServerBreakingInfo();
        case TYPE_STATUS_CODE::NOT_TABLE_VERSION: return UIHelper::ToastKey("common_table_update");
        case TYPE_STATUS_CODE::BAN_USER: return network.SendGetBanUserInfo();
        case TYPE_STATUS_CODE::NOT_GAME_VERSION: UIHelper::OpenUI<PopupUpdateVersion>(); return;
    }
}

}  // namespace

// Goes out with an empty query, so it needs none of the player's parameters and works before an
// account has loaded.
void AccountRequests::GetServerBreakingInfo(Callback callback) {
    Send(kMaintenance, {}, OnGetServerBreakingInfo, callback, "");
}

void AccountRequests::SendGetBanUserInfo(Callback callback) {
    Post(kBan, {}, OnGetBanUserInfo, callback);
}

void WebNetworkManager::OnResultType(RESULT_TYPE result) {
    ShowNicknameProblem(result);
    UIHelper::OpenSystemToastUI(result);
}

// Conclude passes `url` without its query, which is what lets ends_with match an endpoint's path.
void WebNetworkManager::OnError(const std::string& url, int status) {
    const auto code = static_cast<TYPE_STATUS_CODE>(status);
    const char* name = NameOf(code);
    Log::Error("Network Error = {}, URL = {}, Error Code = {}", name ? name : std::to_string(status), url, status);

    // When the request for a notice's dates is itself turned away, asking again would never end.
    const bool askedForDates = url.ends_with(kMaintenance.path) || url.ends_with(kBan.path);
    // These two branches show the alert with blank dates and do not go through EndGame, so no
    // request is abandoned and no battle cleared here.
    if (askedForDates && code == TYPE_STATUS_CODE::BREAKING_SERVER) {
        ShowMaintenance("", "");
    } else if (askedForDates && code == TYPE_STATUS_CODE::BAN_USER) {
        ShowBan("", "");
    } else if (name) {
        EndGame(code);
    } else {
        UIHelper::Toast(fmt::format("Error Network ({})", status));
    }
}

void WebNetworkManager::EndGame(TYPE_STATUS_CODE status) {
    if (status == TYPE_STATUS_CODE::NOT_TABLE_VERSION) Zun::GetTable<Zun::Define>().Set(Config::TABLE_VERSION, 0);
    // The requests behind this one would meet the same status, and so would those that clearing the game sends.
    AbandonRequests();
    // AbandonRequests walks a copy of its list, so requests sent by give-up steps during the first
    // call are not covered by it. The second call catches those as well as the ones sent by
    // ClearGame.
    if (auto* battle = InGameController::GetInGameController()) battle->ClearGame();
    AbandonRequests();
    ExplainEndOfGame(*this, status);
}
