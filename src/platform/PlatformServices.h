#pragma once

#include <memory>

class AdSdk;
class AuthService;
struct Messaging;
class ReviewSdk;
class SignInPlugin;
class StoreSdk;

/// The outside services in use. They start as their desktop forms; another platform, or a test, assigns its own
/// before the boot.
struct PlatformServices {
    PlatformServices();

    static PlatformServices& Current();

    std::shared_ptr<AuthService> auth;
    std::shared_ptr<SignInPlugin> gamesSignIn;
    std::shared_ptr<SignInPlugin> googleSignIn;
    /// Null where the platform has none.
    std::shared_ptr<SignInPlugin> appleSignIn;
    std::shared_ptr<AdSdk> ads;
    std::shared_ptr<StoreSdk> store;
    /// Null where the platform has none.
    std::shared_ptr<ReviewSdk> review;
    std::shared_ptr<Messaging> messaging;
};
