#pragma once

#include <optional>

#include "engine/reactive/Subject.h"
#include "platform/AuthUser.h"

enum class AuthOutcome { Success, Cancelled, Failed };

/// A provider's proof of who the player is. Never log it.
struct Credential {
    std::string providerId;
    std::string idToken;
    std::string accessToken;
    std::string rawNonce;
};

/// One provider's sign-in dialog: the games service's, Google's or Apple's.
class SignInPlugin {
public:
    struct Request {
        std::string clientId;
        std::string hashedNonce;
    };
    struct Result {
        AuthOutcome outcome = AuthOutcome::Failed;
        std::string error;
        Credential credential;
        /// What the provider itself knows the player by.
        std::string userId;
    };

    virtual ~SignInPlugin() = default;

    virtual void Activate() {}
    /// Calls `done` once, on the main thread.
    virtual void SignIn(const Request& request, std::function<void(const Result&)> done) = 0;
    /// For a plugin that delivers its result only when polled.
    virtual void Update() {}
    virtual void SignOut() {}
};

/// The service that turns credentials into users, and remembers the signed-in one from run to run.
class AuthService {
public:
    /// Called once, on the main thread.
    using Done = std::function<void(AuthOutcome outcome, const std::string& error)>;

    virtual ~AuthService() = default;

    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual void SignIn(const Credential& credential, Done done) = 0;
    virtual void SignInAnonymously(Done done) = 0;
    /// Fails when the credential belongs to another user.
    virtual void Link(const Credential& credential, Done done) = 0;
    virtual void Unlink(const std::string& providerId, Done done) = 0;
    virtual void SignOut() = 0;

    Subject<> StateChanged;
};
