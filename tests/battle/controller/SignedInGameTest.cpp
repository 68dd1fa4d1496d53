#include "BattleFixture.h"
#include "engine/host/Application.h"
#include "framework/TimeSystem.h"

namespace {

using SignedInGame = BattleFixture;

TEST_F(SignedInGame, ClearingItLeavesNothingRunningBehindTheIntro) {
    SignIn();
    Kill(AnEnemy(), Hero());
    Kill(Hero(), AnEnemy());  // The defeat sets a timer that would restart the battle.
    Battle().ClearGame();
    EXPECT_TRUE(Battle().DeathList.empty());
    Wait(8);
    EXPECT_TRUE(Battle().IsPause);
    EXPECT_TRUE(Battle().EnemyList.empty());

    const size_t sent = Requests().size();
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    for (int minute = 0; minute < 61; ++minute) Step(60);
    EXPECT_EQ(Requests().size(), sent);
}

TEST_F(SignedInGame, ASecondSignInDoesEverythingOnlyOnce) {
    SignIn();
    Battle().ClearGame();
    SignIn();
    EXPECT_EQ(Battle().AllyList.size(), 1u);

    const auto before = CountOf("GetUserBuffList");
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    Wait(1);
    EXPECT_EQ(CountOf("GetUserBuffList"), before + 1);
    KillUntilPaused();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(Player().BattleStage.Get(), 2);
}

TEST_F(SignedInGame, TheDayTurnsOnceAtSixAndGreetsThePlayerAgain) {
    SetUtcNow(DateTime(2026, 3, 4, 5, 58).ToUniversalTime());
    SignIn();
    EXPECT_EQ(Player().DailyResetTime, DateTime(2026, 3, 4, 6));
    const auto greetings = CountOf("GetAttendanceFirstInfo");
    int resets = 0;
    Lifetime counting;
    Battle().OnResetDaily.Subscribe(counting, [&] { ++resets; });

    while (TimeSystem::GetCurTime() < DateTime(2026, 3, 4, 6, 3)) Step(2);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Player().DailyResetTime, DateTime(2026, 3, 5, 6));
    EXPECT_EQ(CountOf("GetAttendanceFirstInfo"), greetings + 1);
}

}  // namespace
