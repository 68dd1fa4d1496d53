/*
 * Answers the game's HTTP requests: GET serves plain JSON and pages, POST takes a MessagePack
 * body. A POST to an endpoint opens a store transaction, builds a Call, admits the caller, looks
 * for a stored reply to the same request, and only then runs the handler in a transaction of its
 * own. The Call carries settings, parameters, account and reply through those steps. Edit and
 * FindSpeaker work on the same accounts from outside a request, with a Call that has no
 * parameters.
 */
#include "backend/GameServer.h"

#include "backend/rules/Draws.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Presence.h"
#include "backend/rules/battle/Rankings.h"
#include "engine/core/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/api/SignInKey.h"

namespace Backend {
namespace {

Moment Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

/// Null when `bytes` is not MessagePack, which every reader of a parameter then refuses.
Value Decode(std::string_view bytes) {
    try {
        return Value::FromMessagePack(bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Value DescribePeriod(const Period& period) {
    const auto text = [](std::optional<Moment> moment) { return moment ? LocalDateText(*moment) : ""; };
    return {{"StartDate", text(period.start)}, {"EndDate", text(period.end)}};
}

/// Where the game's community, review and policy links lead unless a setting names other addresses.
HttpResponse Page(std::string_view name) {
    return {HttpResponse::kOk, Assets::Read(fmt::format("server/{}.html", name)), "text/html; charset=utf-8"};
}

/// What tells this request from every other; empty when it carries no id.
std::string ReplayKey(const HttpRequest& request, const Call& call, const Value& body) {
    const std::string_view id = request.Header("x-request-id");
    if (id.empty()) return "";
    // The id alone does not decide: the same id on another path, for another account or with
    // another UserID in the body is a different request. A body without a UserID contributes
    // "null".
    return fmt::format("{} {} {} {}", id, request.path, call.account.id, body.Get("UserID", nullptr).ToJson());
}

// The user index comes from the parameters, because an endpoint with Access::Always has no account
// loaded. With no ban in force the reply stays blank.
void GetBan(Call& call) {
    if (const Ban* ban = call.settings.FindBan(call.params.Int("UserIDX"), call.now))
        call.reply.Merge(DescribePeriod(ban->period));
}

// Always skips every check in Admit, so a banned player can still learn how long the ban lasts,
// even during maintenance.
const Endpoint kGetBan(Api::Named("GetBanUserInfo"), GetBan, Endpoint::Access::Always);

}  // namespace

GameServer::GameServer(const std::filesystem::path& dataFolder, std::filesystem::path settingsFile, std::string address)
    : store_(dataFolder, Now()),
      settings_(std::move(settingsFile)),
      tableFiles_(std::move(address)),
      newAccounts_(Tuning::kAccountsAtOnce, std::chrono::seconds(Tuning::kSecondsPerAccount)) {
    Files::RemoveStaleDrafts(dataFolder);
}

HttpResponse GameServer::Handle(const HttpRequest& request) {
    if (request.method == "GET") return Get(request);
    if (request.method == "POST") return Post(request);
    return {HttpResponse::kNotFound};
}

// The change only has to write to call.account, which is saved afterwards in the same transaction.
// A change that throws skips both the save and the commit.
void GameServer::Edit(int accountId, const std::function<void(Call&)>& change) {
    Transaction transaction = store_.Begin();
    auto account = store_.FindById(accountId == 0 ? store_.NewestId() : accountId);
    if (!account) Fail("There is no such account");
    const Value noParams;
    Call call = NewCall(noParams);
    call.account = std::move(*account);
    change(call);
    store_.Save(call.account);
    transaction.Commit();
}

HttpResponse GameServer::Get(const HttpRequest& request) {
    // The game reads the time from the Date header that every response has.
    if (request.path == "/time/utc/timestamp") return HttpResponse::Json(std::to_string(Now()));
    // Without maintenance an open Period is described, so both dates are sent as empty strings.
    if (request.path == Api::Named("GetServerBreakingInfo").path)
        return HttpResponse::Json(DescribePeriod(settings_.Current().maintenance.value_or(Period{})).ToJson());
    if (request.path == Api::Named("GetNoticeData").path) {
        const Settings& settings = settings_.Current();
        return HttpResponse::Json(Value{{"version", settings.noticeVersion}, {"notice", settings.notice}}.ToJson());
    }
    if (request.path == "/community") return Page("community");
    if (request.path == "/store/gorvane") return Page("store");
    if (request.path == "/policy/rule") return Page("terms.ko");
    if (request.path == "/policy/rule/en") return Page("terms.en");
    if (request.path == "/policy/user") return Page("privacy.ko");
    if (request.path == "/policy/user/en") return Page("privacy.en");
    // The prefix is cut off before the lookup, so "/tables/abc" asks for "abc". An unknown name
    // falls through to the not-found answer below.
    if (request.path.starts_with(TableFiles::kPathPrefix))
        if (const std::string* file = tableFiles_.Find(request.path.substr(TableFiles::kPathPrefix.size())))
            return HttpResponse::Json(*file);
    return {HttpResponse::kNotFound};
}

HttpResponse GameServer::Post(const HttpRequest& request) {
    const Value body = Decode(request.body);
    // Answered ahead of the endpoint lookup, so the table list needs no account and is available
    // during maintenance.
    if (request.path == Api::Named("GetTableList").path) {
        const Value list = tableFiles_.List(body.Get("Version", nullptr));
        return {HttpResponse::kOk, Value{{"ResultType", Result::SUCCESS}, {"TableList", list}}.ToMessagePack()};
    }
    const Endpoint* endpoint = Endpoint::Find(request.path);
    return endpoint ? Dispatch(*endpoint, request, body) : HttpResponse{HttpResponse::kNotFound};
}

HttpResponse GameServer::Dispatch(const Endpoint& endpoint, const HttpRequest& request, const Value& body) {
    Transaction transaction = store_.Begin();
    Call call = NewCall(body, &endpoint.description);
    // This must come before the replay lookup: it fills in the account whose id is part of the
    // key, and it keeps a stored reply from a caller who is turned away.
    if (const auto status = Admit(endpoint, request, call)) return {ToInt(*status)};

    const std::string replayKey = ReplayKey(request, call, body);
    // A retry gets the stored bytes and the handler does not run again, so its changes are not
    // made twice.
    if (auto earlier = store_.FindReply(replayKey)) return {HttpResponse::kOk, std::move(*earlier)};

    const Value answer = Run(endpoint, call);
    NoteIssuedToken(answer, call.account.id);
    std::string reply = answer.ToMessagePack();
    // Saved in the same transaction as the handler's changes, so a reply is never stored without
    // them, nor they without it. A request without an id is not stored, and runs anew each time.
    if (!replayKey.empty()) store_.SaveReply(call.account.id, replayKey, reply);
    transaction.Commit();
    // Told after the commit, so the observer does not hear of play that was not kept. A replayed
    // request has returned earlier and is not counted again.
    if (call.played && whenPlayerPlays_) whenPlayerPlays_(call.account.id);
    return {HttpResponse::kOk, std::move(reply)};
}

std::optional<TYPE_STATUS_CODE> GameServer::Admit(const Endpoint& endpoint, const HttpRequest& request, Call& call) {
    if (endpoint.access == Endpoint::Access::Always) return std::nullopt;
    if (call.settings.maintenance && call.settings.maintenance->Contains(call.now))
        return TYPE_STATUS_CODE::BREAKING_SERVER;
    // A banned player may still sign in: only then does the game know whose ban to ask about.
    if (endpoint.access == Endpoint::Access::Anyone) return std::nullopt;

    // An unreadable user index becomes 0, but an unreadable token stays absent, because 0 could be
    // compared as if it had been offered.
    return LoadPlayer(Strings::ToInt(request.Query("UserIDX")).value_or(0), Strings::ToInt(request.Query("Token")),
                      request.Query(Api::kSignInKey), call);
}

// The token is judged before the ban, so only someone who holds the player's token is told of it.
// The account moves into the call last, once every check has passed.
std::optional<TYPE_STATUS_CODE> GameServer::LoadPlayer(int userIdx, std::optional<int> token, std::string_view key,
                                                       Call& call) {
    auto account = store_.FindById(userIdx);
    if (!account) return TYPE_STATUS_CODE::NOT_USER_ACCOUNT;
    // The key is worked out from the account and the offered token together, so a key made for a
    // different token does not match and the token counts as unkeyed.
    const bool keyed = token && !key.empty() && SameSecret(key, Api::SignInKey(account->userId, *token));
    if (!tokens_.Admits(account->id, account->token, token, keyed)) return TYPE_STATUS_CODE::DUPLICATE_CONNECTION;
    if (call.settings.FindBan(account->id, call.now)) return TYPE_STATUS_CODE::BAN_USER;
    call.account = std::move(*account);
    return std::nullopt;
}

std::optional<Speaker> GameServer::FindSpeaker(int userIdx, int token, std::string_view key) {
    const Transaction reading = store_.Begin();
    const Value noParams;
    Call call = NewCall(noParams);
    // A value here is the status that turned the player away, so every reason for refusal gives
    // the same empty result.
    if (LoadPlayer(userIdx, token, key, call)) return std::nullopt;
    const int rank = FindPlacing(call, Config::TYPE_RANKING::STAGE, call.now).standing.rank;
    return Speaker{call.account.id, call.account.name, rank};
}

Value GameServer::Run(const Endpoint& endpoint, Call& call) {
    const bool isPlayer = endpoint.access == Endpoint::Access::Player;
    call.reply = endpoint.BlankReply(Result::SUCCESS);
    try {
        // Nested in Dispatch's transaction: a Refusal leaves before this one commits and so drops
        // the handler's changes, while the outer one can still store the refusal as the reply.
        Transaction changes = store_.Begin();
        if (isPlayer) {
            call.params.Int("UserIDX", call.account.id, call.account.id);
            NoteRequest(call);
        }
        endpoint.handler(call);
        // Admit loads an account only for Player endpoints, so only they have one to save here.
        if (isPlayer) store_.Save(call.account);
        changes.Commit();
        if (!call.totals.empty()) call.reply.Set("ResultDatas", ToValue(call.totals));
    } catch (const Refusal& refusal) {
        // Only ResultType is replaced; fields that the handler had already set stay in the reply.
        // Any other exception passes through, and then Dispatch commits nothing.
        call.reply.Set("ResultType", refusal.result);
        call.played = false;
    }
    return std::move(call.reply);
}

// Goes by the reply, not the endpoint: an integer Token for a known account counts as a sign-in.
void GameServer::NoteIssuedToken(const Value& reply, int accountId) {
    const Value* token = reply.Find("Token");
    if (accountId != 0 && token && token->IsInteger()) tokens_.Issued(accountId);
}

// Takes the settings and the time once, so the maintenance, ban and handler checks of one request
// agree on the moment.
Call GameServer::NewCall(const Value& body, const Api::Endpoint* endpoint) {
    return {settings_.Current(), store_, random_, newAccounts_, Now(), Params(body, endpoint)};
}

}  // namespace Backend
