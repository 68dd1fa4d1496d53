/*
 * Fills the game's platform services with their desktop forms. One `DesktopAuth` is shared by
 * `auth` and both sign-ins, so the provider buttons look at the same profiles as the account
 * service does.
 */
#include "platform/PlatformServices.h"

#include "engine/core/DataFolder.h"
#include "engine/scene/Scene.h"
#include "platform/Messaging.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAuth.h"
#include "platform/desktop/DesktopStore.h"

PlatformServices::PlatformServices() {
    // Kept under its concrete type, because `DesktopSignIn` asks for a `DesktopAuth`.
    const auto profiles = std::make_shared<DesktopAuth>(DataFolder::Current().Path() / "profiles.json");
    auth = profiles;
    gamesSignIn = std::make_shared<DesktopSignIn>(profiles, "games");
    googleSignIn = std::make_shared<DesktopSignIn>(profiles, "google");
    ads = std::make_shared<DesktopAds>();
    store = std::make_shared<DesktopStore>();
    messaging = std::make_shared<Messaging>();
}

PlatformServices& PlatformServices::Current() {
    return Scene::Current().Service<PlatformServices>();
}
