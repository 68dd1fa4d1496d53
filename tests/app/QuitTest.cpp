#include <array>

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "framework/GameRoot.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"

using Config::TYPE_QUEST;

namespace {

class QuitTest : public GameTest {
protected:
    /// Boots and signs in, noting the moment at which the game was loaded: the start of the time played.
    void StartPlaying() {
        Boot();
        loadedAt_.reset();
        Scene::Current().On(Phase::Late).Subscribe(Scene::Current(), [this] {
            if (!loadedAt_ && GameRoot::Instance().IsGameLoaded()) loadedAt_ = UtcNow();
        });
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

    /// What the daily quest of time played reads in the game's records: the server's count as of its last reply.
    static int TimePlayedHeld() { return Player().GetQuestDailyType(TYPE_QUEST::PLAY_TIME)->CurrentTaskCount.Get(); }

private:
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

}  // namespace
