#pragma once

#include "engine/core/Value.h"
#include "framework/config/Config.h"
#include "support/HttpConnection.h"

/// A player who speaks to the game server directly, without the game, as the game does: each token with its key.
class ApiPlayer {
public:
    ApiPlayer(int port, std::string userId) : port_(port), userId_(std::move(userId)), connection_(port) {}

    /// The same player, signed in as this one is, on a connection of its own: a copy of the game, or a retry.
    ApiPlayer OnNewConnection() const;

    /// Makes the account, named after its user id, and signs in. Fails when either is refused.
    void SignUp();
    /// Returns the account reply, and keeps its token.
    Value SignIn();

    /// Posts "UserIDX" and `keys` to "/v0/user/<operation>", or to `operation` itself when that is a path.
    /// Fails on any status but 200.
    Value Call(std::string_view operation, const Value& keys = Value::EmptyMap(), std::string_view requestId = "");
    HttpConnection::Response Post(std::string_view operation, std::string_view body, std::string_view requestId = "");

    /// The keys with which the account requests name this player.
    Value Identity() const { return {{"UserID", userId_}, {"Server", Config::DEFAULT_SERVER}}; }
    /// What the game's chat signs in with.
    Value ChatCredentials() const;

    int id = 0;
    int token = 0;

private:
    ApiPlayer(int port, std::string userId, int signedInId, int signedInToken) : ApiPlayer(port, std::move(userId)) {
        id = signedInId;
        token = signedInToken;
    }

    int port_;
    std::string userId_;
    HttpConnection connection_;
};
