#include <array>

#include "engine/core/Format.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "framework/GameRoot.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"

using Config::TYPE_QUEST;

namespace {

class QuitTest : public GameTest {
public:
    /// Boots and signs in, noting the moment at which the game was loaded: the start of the time played.
    void StartPlaying() {
        Boot();
        Scene::Current().On(Phase::Late).Subscribe(Scene::Current(), [this] {
            if (!loadedAt_ && GameRoot::Instance().IsGameLoaded()) loadedAt_ = UtcNow();
        });
        PlayAgain();
    }

    /// Signs in again in the game that is running, from its title page.
    void PlayAgain() {
        loadedAt_.reset();
        SignIn();
        ASSERT_TRUE(loadedAt_);
    }

    /// Plays on for `seconds`, quits cleanly and returns the seconds played since the game was loaded.
    double PlayAndQuit(double seconds) {
        WaitAtFewFrames(seconds);
        const double played = PlayedSoFar();
        Quit();
        return played;
    }

    double PlayedSoFar() const { return (UtcNow() - *loadedAt_).TotalSeconds(); }

    // Each way for the player to leave the game, which then signs in again. Each returns the seconds played up to the
    // player's last act in the game left.

    double QuitAndStartAgain() {
        const double played = PlayedSoFar();
        Quit();
        StartPlaying();
        return played;
    }

    double LogOutAndIn() {
        OpenOptions();
        const double played = TapToLeave("BtnLogOut");
        WaitFor("ObjLoginBg");
        PlayAgain();
        return played;
    }

    /// To German, or from German to Korean.
    double ChangeLanguage() {
        OpenOptions();
        Tap("BtnLanguages");
        Wait(0.5);
        const bool isGerman = Player().Language == Config::Language::de;
        const double played = TapToLeave(isGerman ? "ToggleLanguage1" : "ToggleLanguage8");
        PlayAgain();
        return played;
    }

    /// Sends the game to the background for `seconds` and brings it back, returning the seconds it had been played
    /// when it left.
    double PlayedBeforeABreak(double seconds) {
        const double played = PlayedSoFar();
        Application::Current().SetPaused(true);
        WaitAtFewFrames(seconds);
        Application::Current().SetPaused(false);
        return played;
    }

    /// What the daily quest of time played reads in the game's records: the server's count as of its last reply.
    static int TimePlayedHeld() { return Player().GetQuestDailyType(TYPE_QUEST::PLAY_TIME)->CurrentTaskCount.Get(); }

private:
    void OpenOptions() {
        Open("PopupOption");
        Wait(0.5);
    }

    /// Taps what ends the game, and returns the seconds played until then.
    double TapToLeave(std::string_view path) {
        const double played = PlayedSoFar();
        Tap(path);
        return played;
    }

    std::optional<DateTime> loadedAt_;
};

// The time counted since the last report, every five minutes, was dropped at each quit: over five short sessions most
// of the time played was lost. Each session ends on a fraction of a second, which may be rounded either way, but no
// more. The third session outlasts a five-minute report, so that the quit reports only what that one left.
TEST_F(QuitTest, FiveQuitsLoseNoSecondOfTimePlayed) {
    constexpr std::array kSessions{40.3, 75.6, 310.2, 55.5, 90.8};
    constexpr double kRoundingPerQuit = 0.5 + 1.0 / 60;

    double played = 0;
    for (const double seconds : kSessions) {
        StartPlaying();
        played += PlayAndQuit(seconds);
    }
    StartPlaying();
    const double tolerance = kRoundingPerQuit * kSessions.size();
    EXPECT_NEAR(TimePlayedHeld(), played, tolerance) << "as the server gave it on signing in again";

    Pass(12);
    Open("PopupQuest");
    WaitForRequests();
    EXPECT_EQ(TextOf("PopupQuest/CellItem[2]/TextQuestCount"), Format("{0}/1800", TimePlayedHeld()));
    EXPECT_NEAR(TimePlayedHeld(), played + PlayedSoFar(), tolerance + 1) << "shown in the quests";
}

struct WayOut {
    const char* name;
    double (QuitTest::*leave)();
    /// Of play before leaving.
    double seconds;
};

// Only a quit reported the time played since the last five-minute report: every other end of a signed-in game dropped
// it. Each session is compared with what the server holds after signing in again, and the last with the quests. The
// first sessions outlast a five-minute report by some seconds and a fraction of one, the last are short; each ends on
// a fraction that may be rounded either way, but no more.
TEST_F(QuitTest, EveryWayOutOfTheGameKeepsTheTimePlayed) {
    constexpr std::array kWays{
        WayOut{"quit", &QuitTest::QuitAndStartAgain, 304.4},
        WayOut{"log-out", &QuitTest::LogOutAndIn, 311.7},
        WayOut{"language change", &QuitTest::ChangeLanguage, 307.2},
        WayOut{"short log-out", &QuitTest::LogOutAndIn, 21.6},
        WayOut{"short language change", &QuitTest::ChangeLanguage, 14.9},
    };
    // A tap lands within two frames of the count.
    constexpr double kRoundingPerSession = 0.5 + 2.0 / 60;

    StartPlaying();
    double played = 0;
    for (const WayOut& way : kWays) {
        SCOPED_TRACE(way.name);
        const int heldBefore = TimePlayedHeld();
        WaitAtFewFrames(way.seconds);
        const double playedThen = (this->*way.leave)();
        played += playedThen;
        EXPECT_NEAR(TimePlayedHeld() - heldBefore, playedThen, kRoundingPerSession) << "as the server gave it";
    }

    Pass(12);
    Open("PopupQuest");
    WaitForRequests();
    EXPECT_EQ(TextOf("PopupQuest/CellItem[2]/TextQuestCount"), Format("{0}/1800", TimePlayedHeld()));
    EXPECT_NEAR(TimePlayedHeld(), played + PlayedSoFar(), kRoundingPerSession * (kWays.size() + 1))
        << "shown in the quests";
}

// A game sent to the background went on counting, so that twenty minutes away from it were reported as twenty minutes
// of time played. Only the time in the foreground counts, before and after each stay in the background, whether the
// player quits while the game is still there or comes back to it and opens the quests.
TEST_F(QuitTest, TimeInTheBackgroundIsNotPlayed) {
    constexpr double kBreakSeconds = 1200;
    constexpr double kRoundingPerReport = 0.5 + 1.0 / 60;

    StartPlaying();
    WaitAtFewFrames(45.3);
    const double firstStretch = PlayedBeforeABreak(kBreakSeconds);
    const double backAt = PlayedSoFar();
    WaitAtFewFrames(70.6);
    const double secondStretch = PlayedSoFar() - backAt;
    Application::Current().SetPaused(true);
    WaitAtFewFrames(kBreakSeconds);
    Quit();
    StartPlaying();
    EXPECT_NEAR(TimePlayedHeld(), firstStretch + secondStretch, 2 * kRoundingPerReport)
        << "as the server gave it on signing in again";

    WaitAtFewFrames(20.2);
    const double thirdStretch = PlayedBeforeABreak(kBreakSeconds);
    Open("PopupQuest");
    WaitForRequests();
    EXPECT_NEAR(TimePlayedHeld(), firstStretch + secondStretch + thirdStretch, 3 * kRoundingPerReport)
        << "shown in the quests";
}

}  // namespace
