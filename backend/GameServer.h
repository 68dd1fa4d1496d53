#pragma once

#include "backend/Settings.h"
#include "backend/TableFiles.h"
#include "backend/TokenGuard.h"
#include "backend/chat/Speaker.h"
#include "backend/http/HttpMessage.h"
#include "backend/rules/Call.h"
#include "backend/rules/Pace.h"
#include "backend/store/Store.h"

namespace Backend {

/// Answers the game's HTTP requests. The tables must be loaded first.
class GameServer {
public:
    GameServer(const std::filesystem::path& dataFolder, std::filesystem::path settingsFile, std::string address);

    HttpResponse Handle(const HttpRequest& request);

    /// Runs `change` on an account (0 for the newest) outside any request, and saves it.
    void Edit(int accountId, const std::function<void(Call&)>& change);
    void Seed(std::uint64_t seed) { random_.Seed(seed); }
    /// The player whom a user index and token, with the key of the device that signed in for it, sign in, as the
    /// chat shows them; none when the token is not that of the player's latest sign-in, or the player is banned.
    std::optional<Speaker> FindSpeaker(int userIdx, int token, std::string_view key);
    /// `observer` hears the account of each request, signed by its token, that showed the player playing.
    void WhenPlayerPlays(std::function<void(int accountId)> observer) { whenPlayerPlays_ = std::move(observer); }

private:
    HttpResponse Get(const HttpRequest& request);
    HttpResponse Post(const HttpRequest& request);
    /// Runs an endpoint in one transaction, unless this request was answered before.
    HttpResponse Dispatch(const Endpoint& endpoint, const HttpRequest& request, const Value& body);
    /// Loads the caller's account into `call`, or gives the status that turns the caller away.
    std::optional<TYPE_STATUS_CODE> Admit(const Endpoint& endpoint, const HttpRequest& request, Call& call);
    /// Loads the player into `call` when the token, which came with `key` (empty for none), is that of their latest
    /// sign-in, the guard lets it be compared, and they are not banned.
    std::optional<TYPE_STATUS_CODE> LoadPlayer(int userIdx, std::optional<int> token, std::string_view key, Call& call);
    Value Run(const Endpoint& endpoint, Call& call);
    /// Tells the guard of a sign-in's new token.
    void NoteIssuedToken(const Value& reply, int accountId);
    /// A call whose parameters are the body's; with an endpoint, they are only the keys that it describes.
    Call NewCall(const Value& body, const Api::Endpoint* endpoint = nullptr);

    Store store_;
    SettingsFile settings_;
    TableFiles tableFiles_;
    Random random_;
    Pace newAccounts_;
    TokenGuard tokens_;
    std::function<void(int accountId)> whenPlayerPlays_;
};

}  // namespace Backend
