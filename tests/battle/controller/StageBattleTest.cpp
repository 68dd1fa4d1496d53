/*
 * Plays the stage battles from end to end: wins, defeats, repeats, waves, and reports that fail.
 * Most tests decide a battle with kills and wait until the next one runs, then compare the chapter
 * and stage. The last test runs outside the fixture, with a game of its own for each play, to show
 * that a seed settles the outcome.
 */
#include "battle/controller/CameraController.h"
#include "engine/render/Camera.h"
#include "screens/main/hud/HUDMain.h"
#include "tables/rows/Define.h"
#include "tables/rows/StageTables.h"

#include "BattleFixture.h"

namespace {

class StageBattle : public BattleFixture {
protected:
    // A pair compares chapter first and stage second, so the tests can use < and > for progress.
    static std::pair<int, int> Stage() { return {Player().BattleChapter.Get(), Player().BattleStage.Get()}; }

    void ClearStage() {
        KillUntilPaused();
        WaitUntilRunning(TYPE_BATTLE::NORMAL);
    }
};

TEST_F(StageBattle, ABossLeadsToTheNextChapterAndTheServerAgrees) {
    SignInWith({{"chapter", 1}, {"stage", 20}});
    EXPECT_EQ(AnEnemy().TypeCharacter, Config::TYPE_CHARACTER::BOSS);
    EXPECT_EQ(Battle().EnemyList.size(), 1u);
    const uint64_t before = Player().Gold.Get();
    ClearStage();
    EXPECT_EQ(Stage(), std::pair(2, 1));
    EXPECT_EQ(std::pair(Player().UserHighestChapter, Player().UserHighestStage), std::pair(2, 1));

    const uint64_t earned = Player().Gold.Get();
    EXPECT_GT(earned, before);
    // Signing in afresh shows what the server holds, not what the client believed.
    Quit();
    SignIn();
    EXPECT_EQ(Player().Gold.Get(), earned);
    EXPECT_EQ(Stage(), std::pair(2, 1));
}

TEST_F(StageBattle, ADefeatFallsBackOneStageButNeverAChapter) {
    SignInWith({{"chapter", 2}, {"stage", 2}});
    // The first defeat leads from 2-2 to 2-1; the second finds no earlier stage in the chapter and
    // stays there.
    for (int defeat = 0; defeat < 2; ++defeat) {
        Kill(Hero(), AnEnemy());
        Battle().StageFailure();  // A second ending of the same battle.
        WaitUntilRunning(TYPE_BATTLE::NORMAL);
        EXPECT_EQ(Stage(), std::pair(2, 1));
        EXPECT_FALSE(Hero().IsDead());
    }
    EXPECT_TRUE(Player().PlayOptionData.OptionBattleRepeat.Get());
}

TEST_F(StageBattle, RepeatingBringsNewWavesUntilThePlayerMovesOn) {
    SignIn();
    Player().SettingBattleRepeat(true);
    const int wave = Player().UIBattleBarMax.Get();
    // Enough kills to finish two waves and start on a third.
    for (int kill = 0; kill < 2 * wave + 1; ++kill) Kill(AnEnemy(), Hero());
    EXPECT_FALSE(Battle().IsPause);

    Tap("HUDMain/BtnNextStage");
    // A second request on top of the tap; the stage must still move by one only.
    Battle().MoveNextStage();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(Stage(), std::pair(1, 2));

    std::vector<EnemyCharacter*> pool = Battle().PoolEnemyList;
    // Sorting puts equal pointers side by side, so adjacent_find would find an enemy that was put
    // into the pool twice.
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(std::adjacent_find(pool.begin(), pool.end()), pool.end());
}

TEST_F(StageBattle, TheBlowThatBringsAWaveCannotAlsoKillIt) {
    SignIn();
    AnEnemy();
    for (int blow = 0; blow < 3; ++blow) {
        // Goes over a copy, since a kill changes EnemyList. No time passes between the three
        // rounds, so only the first wave may count as killed.
        for (CharacterBase* enemy : std::vector(Battle().EnemyList)) Kill(*enemy, Hero());
    }
    EXPECT_EQ(Player().UIBattleBarCurrent.Get(), Battle().GetBattleData().RegenCnt);
}

TEST_F(StageBattle, AfterTheLastStageTheOneBeforeItRepeats) {
    const auto [chapter, stage] = std::pair(25, 20);
    SignInWith({{"chapter", chapter}, {"stage", stage}});
    KillUntilPaused();
    WaitFor("PopupAlert");
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(Stage(), std::pair(chapter, stage - 1));
    EXPECT_TRUE(Player().PlayOptionData.OptionBattleRepeat.Get());
}

TEST_F(StageBattle, AKillReportThatIsGivenUpDoesNotHoldThePortal) {
    SignInWith({{"chapter", 1}, {"stage", 5}});
    FailNext("Hunter", "timeout");
    ClearStage();
    EXPECT_EQ(Stage(), std::pair(1, 6));
}

TEST_F(StageBattle, AStrongHeroWhoPlaysThroughAnOutageKeepsWhatItReachedOnceTheServerIsBack) {
    SignInWith({{"chapter", 1}, {"stage", 3}, {"level", 500}, {"stats", 5000}, {"skills", 100}});
    // The outage is meant to log this error, so it is announced before the server stops.
    ExpectError("Network Error");
    StopServer();
    Wait(20 * 60);
    const auto played = Stage();
    EXPECT_GT(played, std::pair(2, 10)) << "far ahead of the server";

    Server();
    const auto believed = [this] { return std::ranges::count(Errors().Lines(), "The server has counted the kills"); };
    const auto sent = CountOf("Hunter");
    const auto believedBefore = believed();
    const uint64_t gold = Player().Gold.Get();
    Wait(2 * 60);
    // Both sides are differences from the server's return, so reports sent during the outage do
    // not count.
    EXPECT_EQ(believed() - believedBefore, CountOf("Hunter") - sent) << "every report is believed once it arrives";
    EXPECT_GT(Player().Gold.Get(), gold) << "and paid";

    const auto reached = Stage();
    Quit();
    SignIn();
    EXPECT_GE(Stage(), played);
    // The last kills before quitting may not have been reported, so the stage is held to a range
    // and not to one value.
    EXPECT_LE(Stage(), reached);
}

TEST_F(StageBattle, RunsWithItsHudClosed) {
    SignIn();
    UIHelper::CloseUI<HUDMain>();
    ClearStage();
    EXPECT_EQ(Stage(), std::pair(1, 2));
}

TEST_F(StageBattle, IsClearedThoughNoRollNamesAMonsterAndThereIsOneSpawnPoint) {
    SignIn();
    auto& stages = Zun::GetTable<Zun::BattleStage>();
    // A changed copy of the row for 1-2, stored while 1-1 is still being played, so that the next
    // battle is built from it.
    Zun::BattleStageData row = stages.GetData({1, 2});
    row.m_prob1 = row.m_prob2 = row.m_prob3 = row.m_prob4 = row.m_prob5 = 0;
    stages.SetData({1, 2}, row);
    // An interval of 0 leaves the spawn grid a single point, where the whole wave has to appear.
    Zun::GetTable<Zun::Define>().Set("regen_interval_x", 0);
    ExpectError("CreateEnemyCharacter idx = 0");

    ClearStage();
    EXPECT_EQ(std::ssize(Battle().EnemyList), row.regen_cnt);
    ClearStage();
    EXPECT_EQ(Stage(), std::pair(1, 3));
}

TEST_F(StageBattle, ZoomingOutTwiceGoesNoFurther) {
    SignIn();
    for (int zoom = 0; zoom < 2; ++zoom) {
        Battle().PlayCamera->CameraZoom(CameraController::ZOOM::OUT);
        Wait(0.5);
        // Checked after each zoom, so the second must leave the view as the first did.
        EXPECT_EQ(Camera::World().halfHeight, 650);
    }
}

TEST(SeededBattle, PlaysTheSameWayTwice) {
    const auto play = [](uint64_t seed) {
        GameHarness game;
        game.Seed(seed);
        game.SignIn();
        game.Wait(12);
        const Vec2 spot = InGameController::Hero()->Position();
        const std::string outcome = fmt::format("{} at {}, {}", game.State().ToJson(), spot.x, spot.y);
        // Each game is finished before the next is created, so that the plays do not overlap.
        game.Finish();
        return outcome;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Another seed must differ, or the equality above would prove nothing.
    EXPECT_NE(play(8), first);
}

}  // namespace
