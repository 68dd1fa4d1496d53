#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"

class LocalServer;
class PageIntro;
class PluginSystem;
class UserDataSystem;
class ZunBuffSystem;
class ZunEventSystem;
class ZunTutorialSystem;

namespace Zun {
class InAppPurchaseManager;
class PoolSystem;
class UISystem;
}  // namespace Zun

/// The root of the app: it owns the long-lived systems and runs the boot.
class GameRoot : public Zun::Singleton<GameRoot> {
public:
    GameRoot();

    Zun::UISystem& UISystem() const { return *uiSystem_; }
    Zun::PoolSystem& PoolSystem() const { return *poolSystem_; }
    UserDataSystem& UserData() const { return *userData_; }
    ::PluginSystem& PluginSystem() const { return *pluginSystem_; }
    ZunBuffSystem& BuffSystem() const { return *buffSystem_; }
    ZunEventSystem& EventSystem() const { return *eventSystem_; }
    ZunTutorialSystem& TutorialSystem() const { return *tutorialSystem_; }
    Zun::InAppPurchaseManager& InAppManager() const { return *inAppManager_; }

    /// Starts the app, once. Without it the systems still stand, for tests of a single screen. With a local server,
    /// which must outlive the app, the game plays on it once it listens, and tells its player when it will not start.
    void Boot(LocalServer* localServer = nullptr);
    /// Runs the title page from its start, calling off a game load that is under way. Does nothing before the boot.
    void ShowPageIntro();
    /// From the end of the account load until the title page runs again.
    bool IsGameLoaded() const { return gameLoaded_; }

    /// Owns what belongs to one signed-in game. It ends when the game is cleared.
    Owner Session() const { return session_; }
    void EndSession() { session_.Renew(); }

    /// `callback` gets true when the app is paused and false when it resumes.
    Subscription PauseCallback(Owner owner, std::function<void(bool)> callback);
    void WaitSecondCallback(float seconds, Action callback);

    /// True from when the boot has loaded the clock, the tables and the sounds.
    bool IsInit = false;

protected:
    void OnCreate() override;

private:
    void Update() override;

    Routine StartUp();
    /// Takes the language that the player chose from their saved options, reading nothing else and writing nothing.
    static void SpeakThePlayersLanguage();
    /// Tells the player of the damaged files and fonts, if any; returns whether there were any.
    static bool TellWhatIsDamaged(const std::vector<std::string>& files);
    /// Tells the player why their own server will not start, in the language they chose, saving nothing.
    void TellWhyServerRefused();
    void CallbackIntro();
    Routine Loading();
    Routine LoadGameData();
    void AskToExit();
    void OnApplicationQuit();

    std::shared_ptr<Zun::UISystem> uiSystem_;
    std::shared_ptr<Zun::PoolSystem> poolSystem_;
    std::shared_ptr<UserDataSystem> userData_;
    std::shared_ptr<::PluginSystem> pluginSystem_;
    std::shared_ptr<ZunBuffSystem> buffSystem_;
    std::shared_ptr<ZunEventSystem> eventSystem_;
    std::shared_ptr<ZunTutorialSystem> tutorialSystem_;
    Zun::InAppPurchaseManager* inAppManager_ = nullptr;
    PageIntro* Intro = nullptr;
    LocalServer* localServer_ = nullptr;
    Subject<bool> _pauseCallback;
    Lifetime session_;
    Subscription loading_;
    bool gameLoaded_ = false;
};

/// The player's data, which most of the game reads.
UserDataSystem& UserData();
