#pragma once

#include <map>

#include "framework/config/SettingEnums.h"
#include "platform/desktop/LocalServer.h"
#include "support/Harness.h"
#include "support/ScriptedServices.h"
#include "support/ServerProcess.h"

class UserDataSystem;
struct HttpRequest;

/// The real game, booted against a real `gorvane-server` whose clock keeps step with the virtual one.
class GameHarness : public Harness {
public:
    struct SignInOptions {
        /// Otherwise a new account starts with the tutorial behind it.
        bool tutorial = false;
        /// Stops as soon as the title page has gone, leaving the opening popups to the caller.
        bool popups = false;
    };

    using Harness::Harness;

    void AddCommands(Script& script) override;

    // The app

    /// Starts the app and runs it until the title page waits for the player, or says that it has failed.
    void Boot();
    /// Only starts it.
    void Launch();
    /// Starts it as the desktop game does: on a server of its own that it starts in the data folder's `server`
    /// folder, rather than on the harness's, whose clock and faults it then lacks. For what the player is shown when
    /// that server will not start.
    void LaunchOnItsOwnServer();
    /// Runs frames until the title page waits for its player or the game says why it cannot be played. The game's own
    /// server takes real time to start, whatever the virtual clock does.
    void WaitForTitleOrPanel();
    void Restart() { Away(0); }
    /// Quits, lets the time pass, and boots again.
    void Away(double seconds);
    /// Boots a game without an account and accepts the terms, as a player does, up to the name field.
    void ReachTheNameField();
    /// Boots if need be and taps its way to the running game, making an account where there is none. A game that
    /// asks to quit, before or on the way, is started again.
    void SignIn(SignInOptions options);
    void SignIn() { SignIn({}); }
    /// For a player who plays on: starts again a game that asked to quit, and signs in so unless the game is running.
    /// Returns the seconds of game time that this took.
    double KeepPlaying(SignInOptions options);
    /// The same, keeping the guide and the opening popups.
    double KeepPlaying() { return KeepPlaying({.tutorial = true, .popups = true}); }
    /// Runs frames for that long, and returns the seconds of game time that passed.
    double Pass(double seconds);
    /// Closes the popups that open after a sign-in, and waits for the battle to start.
    void CloseOpeningPopups();
    /// Of the next boot; a running game is restarted and signed in again.
    void SetLanguage(Config::Language language);

    void Open(std::string_view screenClass);
    /// Closes every open popup, as if each had been dismissed.
    void ClosePopups();
    static UserDataSystem& Player();
    /// The player's chapter, stage, level, gold and power.
    static Value State();
    /// The main hero's level, health, regeneration a second, attack and experience held, as one line.
    static std::string HeroStats();
    /// How many hero levels the experience held would buy at once, gold aside.
    static int LevelsOfExperienceHeld();

    // The server. Changes asked for before there is an account are made as soon as `SignIn` has created it.

    /// Started on first use.
    ServerProcess& Server();
    /// Its data and its port are kept for the next `Server()`.
    void StopServer();
    /// Credits the account, and the running game's mirror of it.
    void Grant(Config::TYPE_ITEM type, int index, std::uint64_t count);
    /// Takes what `ServerProcess::SetProgress` does. A running game is restarted and signed in again.
    void SetProgress(const Value& progress);
    /// Also lets that request time out, and expects the error that the game logs for it.
    void FailNext(const std::string& endpoint, const std::string& how);
    /// The same for the request that is going out, from a handler of `HttpClient::OnSend`: its first attempt is the
    /// one that fails. The error is allowed rather than expected.
    void FailRequestBeingSent(const std::string& how);
    /// How many more attempts of the endpoint's requests are let go unanswered.
    int SilentAttemptsLeft(const std::string& endpoint) const;
    /// The last segment of the path of every request so far, retries included.
    const std::vector<std::string>& Requests() const { return requests_; }
    /// Runs frames until the game has nothing more to send.
    void WaitForRequests();

    // The platform, from the boot on

    ScriptedAds& Ads() const;
    ScriptedStore& Store() const;
    /// The links that the game has opened.
    const std::vector<std::string>& Links() const { return links_; }
    /// Whether the title page has finished loading and offers the player a way in.
    bool TitleAwaitsPlayer() const;

protected:
    void BeforeFrame() override;

private:
    void OnRequest(const HttpRequest& request);
    /// Like `WaitUntil`, in long frames: for stretches in which nothing is fought or animated that matters.
    void HurryUntil(const std::function<bool()>& done, std::string_view what);
    /// Has the server botch the endpoint's next request; true when the game must log an error for it.
    bool ArmFault(const std::string& endpoint, const std::string& how);
    bool TapIfReachable(std::string_view path);
    /// The visible nodes of the screens, for the report of a failure.
    std::string ScreensShown() const;
    void CreateAccount(bool keepTutorial);
    void EditAccount(Action edit);
    static bool IsRunning();
    static bool IsPlaying();

    std::optional<ServerProcess> server_;
    std::optional<HeldPort> heldPort_;
    /// Kept until the next launch on it.
    std::optional<LocalServer> ownServer_;
    int port_ = 0;
    int accountsMade_ = 0;
    bool hasSignedIn_ = false;
    Config::Language language_ = Config::Language::en;
    bool languageSaved_ = false;
    std::vector<Action> edits_;
    /// By endpoint, how many of its next requests the server will leave unanswered.
    std::map<std::string, int> unanswered_;
    std::vector<std::string> requests_;
    std::vector<std::string> links_;
};
