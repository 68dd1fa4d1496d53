/*
 * Follows whole sessions: clearing the game, signing in again, the daily reset and the ends of
 * seasons. The tests move the clock with Step, Wait and Away instead of waiting in real time, and
 * compare request counts before and after to show that something ran once, or not at all.
 */
#include "BattleFixture.h"
#include "engine/host/Application.h"
#include "framework/LocalizeExtention.h"
#include "framework/TimeSystem.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/features/ranking/PopupRankingReward.h"

namespace {

using Config::TYPE_DUNGEON;
using SignedInGame = BattleFixture;

// Needs a player who has signed in, as the season's entry is read without a check.
int SecondsLeftOf(TYPE_DUNGEON season) {
    return GameHarness::Player().GetUserDungeonInfo(season)->RemainingSeconds.Get();
}

TEST_F(SignedInGame, ClearingItLeavesNothingRunningBehindTheIntro) {
    SignIn();
    // A kill on each side first, so that there are dead units and a running timer for ClearGame to
    // clear away.
    Kill(AnEnemy(), Hero());
    Kill(Hero(), AnEnemy());  // The defeat sets a timer that would restart the battle.
    Battle().ClearGame();
    EXPECT_TRUE(Battle().DeathList.empty());
    Wait(8);
    EXPECT_TRUE(Battle().IsPause);
    EXPECT_TRUE(Battle().EnemyList.empty());

    const size_t sent = Requests().size();
    // In a signed-in game, coming back from a pause asks the server for the buff list, so it must
    // stay silent here.
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    // Sixty-one minutes, so that anything repeated up to once an hour would come due.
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
    // Exactly one more: a handler left over from the first sign-in would ask a second time.
    EXPECT_EQ(CountOf("GetUserBuffList"), before + 1);
    KillUntilPaused();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(Player().BattleStage.Get(), 2);
}

TEST_F(SignedInGame, TheDayTurnsOnceAtSixAndGreetsThePlayerAgain) {
    // Two minutes before the reset, given in local time and converted, as the clock is set in UTC.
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

TEST_F(SignedInGame, LastSeasonsRewardsAreShownInTurnAndOnlyOnce) {
    SignInWith({{"chapter", 10}, {"stage", 1}, {"level", 100}, {"stats", 300}});
    BattleDriver::EnterDungeon(*this, TYPE_DUNGEON::DEFENSE);
    RunOutOfTime();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    BattleDriver::EnterArena(*this);
    Battle().ArenaClear(/*isWin=*/true);
    WaitUntilRunning(TYPE_BATTLE::NORMAL);

    // The longer of the two seasons plus a minute, so that both are over by the next sign-in.
    Away(std::max(SecondsLeftOf(TYPE_DUNGEON::DEFENSE), SecondsLeftOf(TYPE_DUNGEON::PVP)) + 60);
    SignIn({.popups = true});
    for (const char* title : {"common_ranking_reward", "arena_rank_06", "arena_rank_07"}) {
        WaitUntil(
            [] {
                // Other popups may come up before the reward; each poll hides one until the reward
                // is on top.
                Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
                const bool isReward = dynamic_cast<PopupRankingReward*>(popup);
                if (popup && !isReward) popup->Hide();
                return isReward;
            },
            title);
        Wait(0.5);
        EXPECT_EQ(TextOf("PopupRankingReward/TextTitle"), Zun::GetString(title));
        Tap("PopupRankingReward/BtnConfirm");
    }
    // Counted after the last reward is confirmed: the offers are asked for only once the rewards
    // are out of the way.
    const auto offers = CountOf("GetTimingPackageData");
    Wait(1);
    EXPECT_EQ(CountOf("GetTimingPackageData"), offers + 1);

    Restart();
    SignIn({.popups = true});
    for (const auto& rewards : Player().RankingRewardList) EXPECT_TRUE(rewards.empty());
}

TEST_F(SignedInGame, ADungeonSeasonThatEndsIsReplacedAndItsFloorListClosed) {
    SignInWith({{"chapter", 10}, {"stage", 1}, {"level", 100}, {"stats", 300}});
    for (const bool signsInAgain : {false, true}) {
        Away(SecondsLeftOf(TYPE_DUNGEON::DEFENSE) - 60);
        SignIn();
        if (signsInAgain) {
            Battle().ClearGame();
            SignIn();
        }
        // Kept across the change of season, so the new season has to appear in this same object.
        const auto dungeon = Player().GetUserDungeonInfo(TYPE_DUNGEON::DEFENSE);
        const int ending = dungeon->SeasonIdx;
        UIHelper::OpenUI<PopupDungeonFloors>([](PopupDungeonFloors& list) { list.Show(TYPE_DUNGEON::DEFENSE); });
        WaitFor("PopupDungeonFloors");

        // About 60 seconds are left, so 70 steps reach the end, and the loop stops at the first
        // change.
        for (int second = 0; second < 70 && dungeon->SeasonIdx == ending; ++second) Step(1);
        Wait(1.5);
        // Exactly one further, also after two sign-ins, when a doubled timer could have replaced
        // the season twice.
        EXPECT_EQ(dungeon->SeasonIdx, ending + 1) << signsInAgain;
        EXPECT_TRUE(dungeon->IsSeason.Get());
        EXPECT_FALSE(IsVisible("PopupDungeonFloors"));
        EXPECT_FALSE(IsVisible("PageLoading"));
    }
}

}  // namespace
