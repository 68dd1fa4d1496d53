// Finding, creating, moving and deleting the account.

#include "app/account/ConfirmationPopup.h"
#include "app/account/PopupGenerateName.h"
#include "app/account/PopupPrivacyPolicy.h"
#include "chat/ChatNetworkManager.h"
#include "framework/GameRoot.h"
#include "framework/LoginManager.h"
#include "framework/api/SignInKey.h"
#include "framework/screens/UIHelper.h"
#include "platform/Settings.h"
#include "player/analytics/Milestones.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerMessages.h"
#include "player/store/PlayerProgress.h"
#include "server/WebNetworkManager.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/AccountRequests.h"
#include "tables/rows/Define.h"
#include "tutorial/PopupCartoon.h"

using namespace Handlers;
using Config::TYPE_SERVER;

namespace {

void OpenCartoon() {
    UIHelper::OpenUI<PopupCartoon>();
}

// The step keeps a copy of `callback`, since the player answers after the reply handler has
// returned and its reference may be gone.
void AskForNickname(const ReplyCallback& callback) {
    const auto create = [callback](const std::string& name) {
        Server<AccountRequests>().SendCreatUserAccount(name, callback);
    };
    // Clearing the game closes the popup too, and then there is no new hero to introduce.
    UIHelper::OpenUI<PopupGenerateName>([create](PopupGenerateName& popup) { popup.SetCallback(create); },
                                        WhileAlive(GameRoot::Instance().Session(), OpenCartoon));
}

// Begins the path of a new player: agreement, nickname, SendCreatUserAccount, then
// SendGetUserAccountData again. The same `callback` travels through all of it and is run once the
// created account has been applied.
void AskForAgreement(const ReplyCallback& callback) {
    const Action onAgree = [callback] { AskForNickname(callback); };
    UIHelper::OpenUI<PopupPrivacyPolicy>([onAgree](PopupPrivacyPolicy& popup) { popup.Show(onAgree); },
                                         MyLogAgreeTermsData::Log);
}

// Also serves as a give-up step, which can run when the popup is already closed, hence the check.
void AllowAnotherNickname() {
    if (auto* popup = UIHelper::GetUI<PopupGenerateName>()) popup->OnCreateFailWord();
}

/// A region that the game does not know leaves the one that was asked.
TYPE_SERVER ReadRegion(const Reply& account) {
    // NONE counts as KR. The lookup in CATTING_ROOM_STRINGS matters beyond the log line, as
    // ApplyAccount calls at() on that map with the result, and at() throws for a key that the map
    // lacks.
    const auto region = account.Enum<TYPE_SERVER>("Server");
    if (region == TYPE_SERVER::NONE) return TYPE_SERVER::KR;
    if (Config::CATTING_ROOM_STRINGS.contains(region)) return region;
    Log::Error("The account names the unknown region {}", Config::ToInt(region));
    return LoginManager::Instance().Server;
}

// Holds the values between reading and applying, so that a reply is known to be complete before
// the player data changes.
struct AccountSummary {
    std::optional<std::pair<int, int>> tutorial;
    std::string name;
    uint64_t gold;
    int ruby, sapphire, mileage, chapter, stage, attendance, highestChapter, highestStage;
    uint64_t combatPower;
};

AccountSummary ReadSummary(const Reply& account) {
    AccountSummary summary{};
    // When the key holds no map, `tutorial` stays empty and ApplySummary skips SetTutorialInfo.
    if (const Reply tutorial = account.Map("Tutorial")) {
        summary.tutorial = std::pair(tutorial.Int("Index"), tutorial.Int("Sequence"));
    }
    summary.name = account.Text("Name");
    summary.gold = account.Amount("Gold");
    summary.ruby = account.Int("Ruby");
    summary.sapphire = account.Int("Sapphire");
    summary.mileage = account.Int("Mileage");
    // The keys here have to match the reply letter for letter, since Int fails on a key that is
    // missing.
    summary.chapter = account.Int("Chater");
    summary.stage = account.Int("Stage");
    summary.attendance = account.Int("AttendanceCount");
    summary.highestChapter = account.Int("HighestChater");
    summary.highestStage = account.Int("HighestStage");
    summary.combatPower = account.Amount("CombatPower");
    return summary;
}

void ApplySummary(const AccountSummary& summary) {
    if (const auto& tutorial = summary.tutorial)
        UserData<PlayerProgress>().SetTutorialInfo(tutorial->first, tutorial->second);
    UserData<PlayerProgress>().SetUserAccount(summary.name, summary.gold, summary.ruby, summary.sapphire,
                                              summary.mileage, summary.chapter, summary.stage, summary.attendance,
                                              summary.highestChapter, summary.highestStage, summary.combatPower);
}

struct ChatBan {
    int userIdx;
    std::string name;
};

// Builds the whole list before ApplyChatBans stores any of it, so a malformed entry leaves the
// stored bans alone.
std::vector<ChatBan> ReadChatBans(const Reply& reply) {
    return ReadAll(reply, "ChatBanList", [](const Reply& ban) {
        return ChatBan{ban.Int("UserIDX"), ban.Text("Name")};
    });
}

void ApplyChatBans(const std::vector<ChatBan>& bans) {
    for (const ChatBan& ban : bans) UserData<PlayerMessages>().SetUserChatBan(ban.userIdx, ban.name);
}

// Reads everything from the reply before the first write. If a key is missing, the failure reaches
// Conclude, which gives the callback up while the login and player data are still as they were.
void ApplyAccount(const Reply& account) {
    const int token = account.Int("Token");
    const int userIdx = account.Int("UserIDX");
    const TYPE_SERVER region = ReadRegion(account);
    const AccountSummary summary = ReadSummary(account);
    const std::vector<ChatBan> bans = ReadChatBans(account);

    LoginManager& login = LoginManager::Instance();
    login.UserToken = token;
    // Derived from the user id and the new token, so it must be renewed with each token and before
    // SetQueryParameters below.
    login.UserKey = Api::SignInKey(login.UserId(), token);
    login.UserIDX = userIdx;
    ApplySummary(summary);
    ApplyChatBans(bans);

    UserData<DeviceRecords>().DeviceData.Server.Set(region);
    // OnGetUserAccountInfo sets the region without calling this; the save comes here, once an
    // account has been read.
    UserData<DeviceRecords>().SaveDeviceData();
    ChatNetworkManager::Instance().Room = Config::CATTING_ROOM_STRINGS.at(region);
    // Comes after the login fields are set, because it copies them. Player requests that are
    // already waiting pick up the new values too, as Exchange reads the query again when they
    // leave.
    WebNetworkManager::Instance().SetQueryParameters(Settings::kAppVersion, LoginManager::Platform,
                                                     Zun::Define::Int(Config::TABLE_VERSION), login.UserIDX,
                                                     login.UserToken, login.UserKey, login.Server);
}

void OnGetUserAccountData(const Reply& reply, const ReplyCallback& callback) {
    // Having no account is not treated as a refusal here, so it is tested before Accepted. The
    // callback is neither run nor given up yet; it waits for the player to create one.
    if (reply.Result() == RESULT_TYPE::EMPTY_ACCOUNT) return AskForAgreement(callback);
    if (!Accepted(reply)) return callback.GiveUp();
    ApplyAccount(reply);
    // Runs the callback with a Reply that has no map, so Succeeded() is false there even though
    // the account has loaded.
    callback();
}

/// Answers whether the first region has the account; everyone else plays in the other.
void OnGetUserAccountInfo(const Reply& reply, const ReplyCallback& callback) {
    // The question was put to KR: success selects KR, EMPTY_ACCOUNT selects GlOBAL, and any other
    // refusal gives up with no region set, so that the next SendGetUserAccountInfo asks again.
    if (reply.Result() != RESULT_TYPE::EMPTY_ACCOUNT && !Accepted(reply)) return callback.GiveUp();
    UserData<DeviceRecords>().DeviceData.Server.Set(reply.Succeeded() ? TYPE_SERVER::KR : TYPE_SERVER::GlOBAL);
    Server<AccountRequests>().SendGetUserAccountData(callback);
}

// On a refusal `accountCallback` is neither run nor given up, since the popup stays for another
// try. ALREADY_ACCOUNT goes on like a success and loads the account.
void OnCreatUserAccount(const Reply& reply, const ReplyCallback& accountCallback) {
    // The account exists already when an earlier attempt was applied but never answered. No other name would help.
    if (!reply.Succeeded() && reply.Result() != RESULT_TYPE::ALREADY_ACCOUNT) {
        AllowAnotherNickname();
        return WebNetworkManager::OnResultType(reply.Result());
    }
    if (auto* popup = UIHelper::GetUI<PopupGenerateName>()) popup->OnCreateSuccessWord();
    Server<AccountRequests>().SendGetUserAccountData(accountCallback);
    MyLogNewCharacterData::Log();
}

void OnUpdateUserAccount(const Reply& reply, const ReplyCallback& callback) {
    // Every other result, refusals included, goes straight to the caller. For ALREADY_ACCOUNT the
    // caller hears only when the player confirms, so the step holds copies of the reply and the
    // callback.
    if (reply.Result() != RESULT_TYPE::ALREADY_ACCOUNT) return callback(reply);
    const Action onConfirm = [=] { callback(reply); };
    UIHelper::OpenUI<PopupGuestLogin>([onConfirm](PopupGuestLogin& popup) { popup.Show(onConfirm); });
}

void OnUpdateChatBan(const Reply& reply, const ReplyCallback& callback) {
    if (!Accepted(reply)) return callback.GiveUp();
    // Only adds the names that the reply lists and removes none, which is why
    // SendUpdateChatBanList drops an unbanned name itself.
    ApplyChatBans(ReadChatBans(reply));
    callback(reply);
}

}  // namespace

void AccountRequests::SendGetUserAccountInfo(Callback callback) {
    // A device that already has a region goes directly to it; the question to KR is for a device
    // that still holds NONE.
    if (UserData<DeviceRecords>().DeviceData.Server.Get() != TYPE_SERVER::NONE) return SendGetUserAccountData(callback);
    Post(Api::Named("GetUserAccountData"), {TYPE_SERVER::KR}, OnGetUserAccountInfo, callback);
}

void AccountRequests::SendGetUserAccountData(Callback callback) {
    Post(Api::Named("GetUserAccountData"), {LoginManager::Instance().Server}, OnGetUserAccountData, callback);
}

void AccountRequests::SendCreatUserAccount(const std::string& name, Callback callback) {
    // The player can try again, so a lost request frees the popup and `callback` goes on waiting.
    const ReplyCallback attempt(
        &WebNetworkManager::Instance(), [callback](const Reply& reply) { OnCreatUserAccount(reply, callback); },
        AllowAnotherNickname);
    // The result is judged in `attempt`, so the handler only has to hand the reply over. `attempt`
    // is not made with Waiting, so no loading overlay covers this request even when `callback`
    // asks for one.
    Post(Api::Named("CreatUserAccount"), {name, LoginManager::Platform, LoginManager::Instance().Server}, PassOn,
         attempt);
}

void AccountRequests::SendUpdateUserAccount(const std::string& newUserId, Callback callback) {
    Post(Api::Named("UpdateUserAccount"), {newUserId, LoginManager::Instance().Server}, OnUpdateUserAccount, callback);
}

void AccountRequests::SendDeleteUserAccount(Callback callback) {
    Post(Api::Named("DeleteUserAccount"), {LoginManager::Instance().Server}, PassOn, callback);
}

void AccountRequests::SendUpdateChatBanList(const std::string& banUserName, Config::TYPE_CHAT_BAN type,
                                            Callback callback) {
    // Takes effect on the device before the server has answered.
    if (type == Config::TYPE_CHAT_BAN::UNBAN) UserData<PlayerMessages>().RemoveUserChatBan(banUserName);
    Post(Api::Named("UpdateChatBanList"), {type, banUserName}, OnUpdateChatBan, callback);
}
