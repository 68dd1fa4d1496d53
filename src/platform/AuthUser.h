#pragma once

#include <string>
#include <vector>

/// Someone who is signed in to the authentication service.
struct AuthUser {
    bool operator==(const AuthUser&) const = default;

    /// The account's only credential: never log it.
    std::string uid;
    std::string displayName;
    bool isAnonymous = false;
    /// The sign-in providers linked to the user; none for a guest.
    std::vector<std::string> providerIds;
};
