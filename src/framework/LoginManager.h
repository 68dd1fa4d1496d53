#pragma once

#include <optional>

#include "engine/core/Lifetime.h"
#include "framework/config/SettingEnums.h"
#include "platform/AuthUser.h"

/// Who the player is, to the authentication service and to the game server.
class LoginManager : public Lifetime {
public:
    static constexpr char Platform[] = "AOS";

    static LoginManager& Instance();

    /// The id that account requests carry. With nobody signed in it logs an error and gives "---".
    std::string UserId() const;
    bool IsAnonymous() const { return user && user->isAnonymous; }

    std::optional<AuthUser> user;

    // What the game server knows the player by. These outlast a sign-out; the next account reply overwrites them.
    int UserIDX = 0;
    int UserToken = 0;
    Config::TYPE_SERVER Server = Config::TYPE_SERVER::NONE;
};
