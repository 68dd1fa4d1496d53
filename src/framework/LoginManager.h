#pragma once

#include <optional>

#include "framework/config/SettingEnums.h"
#include "platform/Auth.h"

/// Who the player is, to the authentication service and to the game server.
class LoginManager : public Lifetime {
public:
    static constexpr char Platform[] = "AOS";

    /// SOCIAL is the games service.
    enum class LOGIN_TYPE { NONE = -1, SOCIAL, GOOGLE, APPLE, GUEST };
    enum class LOGIN_STATE { NONE = -1, SUCCESS, LINK_SUCCESS, FAIL, LINK_FAIL, CANCEL, LINK_CANCEL };
    using Callback = std::function<void(LOGIN_STATE)>;

    static LoginManager& Instance();

    /// Starts the services, which restores the user who was signed in on this device.
    void Activate();
    /// Signs in, or links the provider to the signed-in user. `cb` is called once, at the end of a later frame.
    void OnSignIn(LOGIN_TYPE type, bool isLink, Callback cb);
    void OnSignInAgain(bool isLink, Callback cb) { OnSignIn(_isLoginType, isLink, std::move(cb)); }
    void OnSignOut();
    /// Removes the games service from the signed-in user.
    void UnLink();
    /// Refreshes `ListUserProviderId`.
    void UserProvider();
    /// Whether the id is the games service's.
    static bool DefaultProvider(std::string_view providerId);

    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view raw);

    /// The id that account requests carry. With nobody signed in it logs an error and gives "---".
    std::string UserId() const;
    bool IsAnonymous() const { return user && user->isAnonymous; }

    std::optional<AuthUser> user;
    /// Empty for a guest, and with nobody signed in.
    std::vector<std::string> ListUserProviderId;
    /// The provider's own id for the player, from the last Google or Apple dialog.
    std::string LastConnectedUID;

    // What the game server knows the player by. These outlast a sign-out; the next account reply overwrites them.
    int UserIDX = 0;
    int UserToken = 0;
    /// What shows the server that the token is this device's own: see `Api::SignInKey`.
    std::string UserKey;
    Config::TYPE_SERVER Server = Config::TYPE_SERVER::NONE;

private:
    void AuthStateChanged();
    void AskProvider(SignInPlugin& plugin, const SignInPlugin::Request& request, const std::string& rawNonce = "");
    void SignInWithApple();
    void OnProviderAnswered(const SignInPlugin::Result& result, const std::string& rawNonce);
    AuthService::Done Conclusion(bool linking);
    void Conclude(bool linking, AuthOutcome outcome, const std::string& error);

    Subscription _obsAppleLogin;
    Callback _cbLogin;
    LOGIN_TYPE _isLoginType = LOGIN_TYPE::NONE;
    bool _isLink = false;
};
