/*
 * Runs sign-in as a chain of callbacks: `OnSignIn` picks a provider, the provider's answer becomes
 * a credential, and the authentication service signs in with it or links it. Each path ends in
 * `Conclude`, which updates the user and calls the caller's callback. The login type, link flag
 * and callback are fields shared by the whole chain, so it carries one sign-in at a time and a new
 * one replaces them.
 */
#include "framework/LoginManager.h"

#include "engine/core/Digest.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Scene.h"
#include "framework/timers/RxHelper.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"

namespace {

using LOGIN_STATE = LoginManager::LOGIN_STATE;
using LOGIN_TYPE = LoginManager::LOGIN_TYPE;

constexpr std::string_view kNonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr int kNonceLength = 32;
constexpr int kBytesPerDraw = 16;
constexpr double kApplePollSeconds = 0.5;

PlatformServices& Services() {
    return PlatformServices::Current();
}

const char* NameOf(LOGIN_TYPE type) {
    constexpr const char* kNames[] = {"NONE", "SOCIAL", "GOOGLE", "APPLE", "GUEST"};
    // NONE is -1, so adding 1 makes it index 0, and GOOGLE, which is 1, index 2. The names must
    // keep the order of the enum.
    return kNames[static_cast<int>(type) + 1];
}

LOGIN_STATE StateOf(bool linking, AuthOutcome outcome) {
    if (outcome == AuthOutcome::Success) return linking ? LOGIN_STATE::LINK_SUCCESS : LOGIN_STATE::SUCCESS;
    if (outcome == AuthOutcome::Cancelled) return linking ? LOGIN_STATE::LINK_CANCEL : LOGIN_STATE::CANCEL;
    return linking ? LOGIN_STATE::LINK_FAIL : LOGIN_STATE::FAIL;
}

}  // namespace

LoginManager& LoginManager::Instance() {
    return Scene::Current().Service<LoginManager>();
}

std::string LoginManager::UserId() const {
    if (user) return user->uid;
    Log::Error("UserId user == null");
    return "---";
}

void LoginManager::Activate() {
    Services().gamesSignIn->Activate();
    // Subscribing comes before the direct call below, which picks up a user whom the service
    // already has.
    Services().auth->StateChanged.Subscribe(this, [this] { AuthStateChanged(); });
    AuthStateChanged();
    UserProvider();
}

void LoginManager::AuthStateChanged() {
    const std::optional<AuthUser> current = Services().auth->CurrentUser();
    // A repeated signal for the same user changes nothing and is not logged.
    if (current == user) return;
    user = current;
    Log::Info("AuthStateChanged Signed {}", user ? "in" : "out");
}

void LoginManager::UserProvider() {
    // With nobody signed in, the default `AuthUser` stands in and its provider list is taken.
    ListUserProviderId = Services().auth->CurrentUser().value_or(AuthUser{}).providerIds;
    for (const std::string& id : ListUserProviderId) Log::Info("UserProvider = {}", id);
}

bool LoginManager::DefaultProvider(std::string_view providerId) {
    return Strings::Contains(providerId, "game") || Strings::Contains(providerId, "Game");
}

void LoginManager::OnSignIn(LOGIN_TYPE type, bool isLink, Callback cb) {
    _isLoginType = type;
    _isLink = isLink;
    // Wrapped first, because some cases below conclude at once, inside this very call; the caller
    // still hears of it only in a later frame.
    _cbLogin = GorvaneHelpers::RxHelper::ToNextFrame(this, std::move(cb));
    Log::Info("OnSignIn _isLoginType = {}", NameOf(type));
    switch (type) {
        case LOGIN_TYPE::SOCIAL: return AskProvider(*Services().gamesSignIn, {});
        case LOGIN_TYPE::GOOGLE:
            return AskProvider(*Services().googleSignIn, {.clientId = Settings::Current().webClientId});
        case LOGIN_TYPE::APPLE: return SignInWithApple();
        // A guest has no credential to link, so `isLink` plays no part here and the outcome is
        // reported as a plain sign-in.
        case LOGIN_TYPE::GUEST: return Services().auth->SignInAnonymously(Conclusion(false));
        case LOGIN_TYPE::NONE: return Conclude(false, AuthOutcome::Failed, "No provider was chosen");
    }
}

void LoginManager::SignInWithApple() {
    const std::shared_ptr<SignInPlugin> apple = Services().appleSignIn;
    if (!apple) return Conclude(false, AuthOutcome::Failed, "This platform does not offer it");
    _obsAppleLogin.Dispose();
    // The plugin is driven by these `Update` calls until `Conclude` disposes of the timer. The
    // lambda holds its own shared pointer, so the plugin outlives the wait.
    _obsAppleLogin = Timer::Every(this, kApplePollSeconds, [apple] { apple->Update(); });
    // The provider sees only the hash. The raw nonce travels with the credential, so that the
    // authentication service can match the two.
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    AskProvider(*apple, {.hashedNonce = GenerateSHA256NonceFromRawNonce(rawNonce)}, rawNonce);
}

void LoginManager::AskProvider(SignInPlugin& plugin, const SignInPlugin::Request& request,
                               const std::string& rawNonce) {
    const auto done = [this, rawNonce](const SignInPlugin::Result& result) { OnProviderAnswered(result, rawNonce); };
    // `done` captures `this`, so `WhileAlive` ties the answer to the manager's lifetime.
    plugin.SignIn(request, WhileAlive(this, done));
}

void LoginManager::OnProviderAnswered(const SignInPlugin::Result& result, const std::string& rawNonce) {
    if (result.outcome != AuthOutcome::Success) {
        // Only Google's dialog reports a cancellation as one.
        const bool asReported = _isLoginType == LOGIN_TYPE::GOOGLE;
        // `linking` is false here even for a link request, so a failure in the provider's dialog
        // arrives as FAIL or CANCEL. The LINK_ states come only from the authentication service's
        // answer.
        return Conclude(false, asReported ? result.outcome : AuthOutcome::Failed, result.error);
    }
    Credential credential = result.credential;
    credential.rawNonce = rawNonce;
    if (_isLoginType == LOGIN_TYPE::APPLE) credential.providerId = Settings::Current().appleProviderId;
    if (_isLoginType != LOGIN_TYPE::SOCIAL) LastConnectedUID = result.userId;

    // The games service is never linked: with `isLink` set it still goes on to the plain sign-in
    // below.
    if (_isLink && _isLoginType != LOGIN_TYPE::SOCIAL) return Services().auth->Link(credential, Conclusion(true));
    Services().auth->SignIn(credential, Conclusion(false));
}

AuthService::Done LoginManager::Conclusion(bool linking) {
    return WhileAlive(
        this, [this, linking](AuthOutcome outcome, const std::string& error) { Conclude(linking, outcome, error); });
}

void LoginManager::Conclude(bool linking, AuthOutcome outcome, const std::string& error) {
    _obsAppleLogin.Dispose();
    const std::string operation = fmt::format("{} {}", linking ? "Link" : "Login", NameOf(_isLoginType));
    if (outcome == AuthOutcome::Success) {
        Log::Info("{} : User signed in successfully", operation);
        user = Services().auth->CurrentUser();
        // Runs before `UserProvider`, so it works from the list of providers as it stood before
        // the link.
        if (linking) UnLink();
        UserProvider();
    } else if (outcome == AuthOutcome::Cancelled) {
        Log::Info("{} : canceled", operation);
    } else {
        Log::Error("{} : encountered an error : {}", operation, error);
    }
    if (_cbLogin) _cbLogin(StateOf(linking, outcome));
}

void LoginManager::UnLink() {
    // Iterates over a copy, so a refresh of the list during an `Unlink` call cannot invalidate the
    // loop.
    for (const std::string& id : std::vector(ListUserProviderId)) {
        if (!DefaultProvider(id)) continue;
        Services().auth->Unlink(id, [id](AuthOutcome outcome, const std::string& error) {
            Log::Info("UnLink {} : {} {}", id, outcome == AuthOutcome::Success ? "done" : "not done", error);
        });
    }
}

// `_isLoginType` is kept, so `OnSignInAgain` can return to the same provider. The last call
// refreshes the provider list after the service has signed out.
void LoginManager::OnSignOut() {
    if (_isLoginType == LOGIN_TYPE::GOOGLE) Services().googleSignIn->SignOut();
    if (_isLoginType == LOGIN_TYPE::SOCIAL) Services().gamesSignIn->SignOut();
    user.reset();
    Services().auth->SignOut();
    UserProvider();
}

std::string LoginManager::GenerateRandomString(int length) {
    std::string text;
    while (std::ssize(text) < length) {
        for (const unsigned char byte : Random::SecureBytes(kBytesPerDraw)) {
            // Bytes beyond the alphabet are dropped, not wrapped round, which keeps the characters
            // equally likely whatever the alphabet's length. With 64 characters about a quarter of
            // the bytes pass, some four from each draw of 16, so 32 characters take around eight
            // draws. The length check discards the surplus of the last draw.
            if (byte < kNonceAlphabet.size() && std::ssize(text) < length) text += kNonceAlphabet[byte];
        }
    }
    return text;
}

std::string LoginManager::GenerateSHA256NonceFromRawNonce(std::string_view raw) {
    return Sha256Hex(raw);
}
