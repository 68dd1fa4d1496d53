/*
 * Plays the battles that lead away from the stage, namely dungeons, trials and the arena, and
 * checks what each ending costs, pays and reports. A test signs in, enters a battle through
 * BattleDriver, ends it by kills, by the clock or by a direct call, and mostly waits for
 * TYPE_BATTLE::NORMAL before it compares. Requests are counted over the whole test, so an expected
 * count adds up the battles before it.
 */
#include "BattleFixture.h"
#include "battle/objects/CharacterObject.h"
#include "battle/units/ArenaCharacter.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/pages/HUDBottom.h"
#include "tables/Tables.h"
#include "tables/rows/StageTables.h"

using Config::TYPE_DUNGEON;

namespace {

class SideBattles : public BattleFixture {
protected:
    /// Far enough for every mode to be open.
    void SignInAsVeteran(int tier = 0) {
        SignInWith({{"chapter", 10}, {"stage", 1}, {"level", 100}, {"stats", 300}, {"tier", tier}});
    }

    void EnterDungeon(TYPE_DUNGEON kind) { BattleDriver::EnterDungeon(*this, kind); }
    void EnterTrial() { BattleDriver::EnterTrial(*this); }
    void EnterArena(int opponentStats = 0) { BattleDriver::EnterArena(*this, opponentStats); }

    // The tests take this count before a run and compare with it afterwards, so the amount an
    // account starts with does not matter.
    static uint64_t DungeonKeys() { return Player().GetItemCount(Config::TYPE_ITEM::ITEM, 1); }
    // Relies on the order of AllyList, where the object comes second; at() throws in a battle that
    // has no second ally.
    static CharacterBase& DefendedObject() { return *Battle().AllyList.at(1); }
};

TEST_F(SideBattles, TheEquipmentDungeonCostsAKeyOnlyWhenWon) {
    SignInAsVeteran();
    EnterDungeon(TYPE_DUNGEON::EQUIPMENT);
    const uint64_t keys = DungeonKeys();
    RunOutOfTime();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(DungeonKeys(), keys);

    EnterDungeon(TYPE_DUNGEON::EQUIPMENT);
    KillUntilPaused();
    Battle().DungeonClear(/*isClear=*/false);  // A second ending of the same run.
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(DungeonKeys(), keys - 1);
    // Three endings of two runs make two reports, so the extra DungeonClear above sent nothing.
    EXPECT_EQ(CountOf("UpdateDungeonStage"), 2);
}

TEST_F(SideBattles, TheDefendedObjectDecidesItsDungeonAndNoOtherBattle) {
    SignInAsVeteran(/*tier=*/1);
    EnterDungeon(TYPE_DUNGEON::DEFENSE);
    const uint64_t keys = DungeonKeys();
    EXPECT_EQ(AnEnemy().ForceTargetCharacter.Get(), &DefendedObject());
    // The blow goes through ReceiveAttack like any other, so the object's buffs come off first.
    DefendedObject().RemoveAllBuff();
    Kill(DefendedObject(), AnEnemy());
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(DungeonKeys(), keys);

    EnterDungeon(TYPE_DUNGEON::DEFENSE);
    // The object that fell in the first run must not be left among the allies of the second.
    EXPECT_EQ(Battle().AllyList.size(), 2u);
    // Here the end of time is the win, as the object has held out, and it costs the key. In the
    // equipment dungeon the same ending loses.
    RunOutOfTime();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(DungeonKeys(), keys - 1);

    // The second trial shares the defense dungeon's number.
    EnterTrial();
    EXPECT_FALSE(AnEnemy().ForceTargetCharacter);
}

TEST_F(SideBattles, TheGoodsDungeonsPayForKillsHoweverTheyEnd) {
    SignInAsVeteran();
    for (const auto kind : {TYPE_DUNGEON::GOLD, TYPE_DUNGEON::EXP}) {
        // A reference, not a copy, so that the later Get() sees what the run has paid.
        const auto& goods = kind == TYPE_DUNGEON::GOLD ? Player().Gold : Player().Exp;
        for (const bool wins : {true, false}) {
            EnterDungeon(kind);
            // Read only after the dungeon has begun, so that gold and experience from the stage do
            // not count as its pay.
            const uint64_t before = goods.Get();
            Kill(AnEnemy(), Hero());
            // One kill is made either way; then the run is either finished or lost at once, so in
            // the lost run it is that early kill that has to pay.
            wins ? KillUntilPaused() : Kill(Hero(), AnEnemy());
            WaitUntilRunning(TYPE_BATTLE::NORMAL);
            EXPECT_GT(goods.Get(), before);
            // The won run comes first, so the lost one stays below 60 only if the count starts
            // again with each run.
            EXPECT_EQ(Player().DungeonBattleData.DungeonHuntCount >= 60, wins);
        }
    }
    EXPECT_EQ(CountOf("UpdateGoodsDungeon"), 4);
}

TEST_F(SideBattles, AStrongHeroWinsRunAfterRunAsFastAsItCanAndTheServerTakesEach) {
    SignInWith({{"chapter", 10}, {"stage", 1}, {"level", 150}, {"stats", 1000}, {"skills", 50}, {"tier", 1}});
    Grant(Config::TYPE_ITEM::ITEM, 1, 10);
    const uint64_t keys = DungeonKeys();
    // No test code strikes for the hero here: it has to win with its own attacks, hence a limit of
    // 120 for the wait.
    const auto fight = [this] {
        WaitUntil([] { return Battle().IsPause; }, "the run to be won", 120);
        WaitUntilRunning(TYPE_BATTLE::NORMAL);
    };
    for (int stage = 1; stage <= 3; ++stage) {
        // Sets the run up by hand instead of through EnterDungeon, to climb from stage 1 to stage
        // 3. DungeonStart takes no arguments, so the data has to be in place before it.
        Player().DungeonBattleData.SetDungeonBattleData(TYPE_DUNGEON::EQUIPMENT, 1, stage, 1, false, false, 0);
        Battle().DungeonStart();
        WaitUntilRunning(TYPE_BATTLE::DUNGEON);
        fight();
    }
    for (const auto kind : {TYPE_DUNGEON::DEFENSE, TYPE_DUNGEON::GOLD, TYPE_DUNGEON::GOLD, TYPE_DUNGEON::EXP}) {
        EnterDungeon(kind);
        fight();
    }
    // Three equipment runs and one defense run take a key each, 3 + 1 = 4; the gold and experience
    // runs take none of this item.
    EXPECT_EQ(DungeonKeys(), keys - 4) << "each run was won";
    EXPECT_THAT(Server().Log(), testing::Not(testing::HasSubstr("faster than the game can make them")));
    // One report for each run: 3 equipment, 1 defense, 2 gold and 1 experience make 7.
    EXPECT_EQ(CountOf("UpdateDungeonStage") + CountOf("UpdateGoodsDungeon"), 7);
}

TEST_F(SideBattles, ATrialRaisesTheTierOnlyAfterItsLastPhase) {
    SignInAsVeteran();
    EnterTrial();
    RunOutOfTime();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    // A trial lost to the clock sends no result at all, whereas a lost goods dungeon does report.
    EXPECT_EQ(CountOf("UpdateAdvancementDungeon"), 0);

    EnterTrial();
    KillUntilPaused();
    // Winning the first phase starts the second in the same mode, so the wait is for ADVANCEMENT
    // and not for the stage.
    WaitUntilRunning(TYPE_BATTLE::ADVANCEMENT);
    EXPECT_EQ(Player().AdvancementPhase, 2);
    EXPECT_EQ(AnEnemy().TypeCharacter, Config::TYPE_CHARACTER::BOSS);
    KillUntilPaused();
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(Player().AdvancementTier, Config::TIER_ADVANCEMENT::IRON);
}

TEST_F(SideBattles, EachKillOfATrialsFirstPhaseLengthensItsTimeAndItsTimerBar) {
    SignInAsVeteran();
    EnterTrial();
    const Zun::AdvancementData& phase = *Zun::GetTable<Zun::Advancement>().Find({1, 1});
    // With no time to add, PlayTime would not change and the wait below could not end.
    ASSERT_GT(phase.plus_time, 0);
    const HUDMain& hud = *UIHelper::GetUI<HUDMain>();
    const float wholeTime = static_cast<float>(phase.play_time);
    ASSERT_EQ(hud.PlayTime, wholeTime);

    // The enemy is found before the timer is read, because AnEnemy may let time pass and the
    // comparison needs the time left just before the blow.
    CharacterBase& enemy = AnEnemy();
    const float left = Player().BattleTimer.Get();
    Kill(enemy, Hero());
    WaitUntil([&] { return hud.PlayTime != wholeTime; }, "the kill to count", 1);
    EXPECT_FLOAT_EQ(hud.PlayTime, wholeTime + phase.plus_time);
    // Without the kill the timer only runs down.
    EXPECT_GT(Player().BattleTimer.Get(), left);
}

TEST_F(SideBattles, AnArenaFightIsReportedOnceAndItsFightersAreReused) {
    SignInAsVeteran();
    EnterArena();
    // Both references are kept across the two fights; the second fight compares addresses with
    // them to show that the same objects came back.
    ArenaCharacter& ally = *Battle().AllyArenaCharacter;
    ArenaCharacter& enemy = *Battle().EnemyArenaCharacter;
    Kill(ally, enemy);
    Battle().ArenaClear(/*isWin=*/true);  // A second ending of the same fight.
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    // The defeat came first and stands, so the later call that claims a win adds nothing.
    EXPECT_EQ(Player().ArenaWinCount, 0);

    EnterArena();
    EXPECT_EQ(Battle().EnemyList, std::vector<CharacterBase*>{&enemy});
    Kill(enemy, ally);
    WaitUntilRunning(TYPE_BATTLE::NORMAL);
    EXPECT_EQ(Player().ArenaWinCount, 1);
    EXPECT_EQ(CountOf("UpdateArena"), 2);
    EXPECT_EQ(Battle().AllyList, std::vector<CharacterBase*>{&Hero()});
}

TEST_F(SideBattles, LeavingTheArenaOpensItsListOverTheBattlePage) {
    SignInAsVeteran();
    EnterArena();
    Battle().ArenaClear(/*isWin=*/true);
    WaitFor("PopupPVPResult");
    // Each poll hides at most one popup, the last one opened, so whatever lies over the list
    // closes in turn. The list itself is left open.
    const auto closeUntilTheList = [this] {
        Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
        if (popup && popup->IsShown() && !dynamic_cast<PopupDungeonFloors*>(popup)) popup->Hide();
        return IsVisible("PopupDungeonFloors");
    };
    WaitUntil(closeUntilTheList, "the arena's list");
    EXPECT_TRUE(UIHelper::GetUI<HUDBottom>()->ActiveHUDBottomPage(HUDBottom::TYPE_BOTTOM::BATTLE));
}

TEST_F(SideBattles, TheArenaShowsBothFightersApartAndFacingEachOther) {
    constexpr float kAspect = kDesignSize.x / kDesignSize.y;
    // Between their bodies, in units of the field.
    constexpr float kLeastGap = 10;
    SignInAsVeteran();
    // The opponent lasts, so that the fight is watched to its end of time.
    EnterArena(/*opponentStats=*/1000);
    const ArenaCharacter& ally = *Battle().AllyArenaCharacter;
    const ArenaCharacter& enemy = *Battle().EnemyArenaCharacter;
    // A fighter is in view when its whole body is, not only its centre: half its size, scaled as
    // its node is, must fit between its offset from the camera and the edge.
    const auto isInView = [](const CharacterBase& fighter) {
        const Camera& view = Camera::World();
        const Vec2 off = fighter.GetNode().WorldPosition() - view.position;
        const Vec2 half = fighter.CharacterSize / 2 * fighter.GetNode().WorldTransform().xAxis.Length();
        return std::abs(off.x) + half.x < view.halfHeight * kAspect && std::abs(off.y) + half.y < view.halfHeight;
    };
    for (double watched = 0; watched < 8 && !Battle().IsPause; watched += 0.1) {
        SCOPED_TRACE(fmt::format("after {:.1f} s", watched));
        EXPECT_TRUE(isInView(ally));
        EXPECT_TRUE(isInView(enemy));
        // The distance between the centres less half of each width: centres 100 apart with widths
        // of 40 and 30 leave 100 - 35 = 65.
        const float gap =
            std::abs(enemy.Position().x - ally.Position().x) - (ally.CharacterSize.x + enemy.CharacterSize.x) / 2;
        EXPECT_GE(gap, kLeastGap);
        // A picture that is flipped looks to the left.
        const bool allyIsLeft = ally.Position().x < enemy.Position().x;
        EXPECT_EQ(ally.ObjCharacter->Spine->FlipX(), !allyIsLeft);
        EXPECT_EQ(enemy.ObjCharacter->Spine->FlipX(), allyIsLeft);
        // One bad moment is enough; going on would repeat the same failure for up to 80 looks.
        if (HasFailure()) break;
        Wait(0.1);
    }
}

TEST_F(SideBattles, AResultThatIsGivenUpLeadsBackToTheStage) {
    SignInAsVeteran();
    const auto expectReturnAfter = [this](const std::string& endpoint, const Action& end) {
        // Has to be set before the battle ends, since the ending is what sends the report.
        FailNext(endpoint, "timeout");
        end();
        WaitUntilRunning(TYPE_BATTLE::NORMAL);
    };
    EnterDungeon(TYPE_DUNGEON::EQUIPMENT);
    expectReturnAfter("UpdateDungeonStage", [] { Battle().DungeonClear(true); });
    EnterTrial();
    expectReturnAfter("UpdateAdvancementDungeon", [] { Battle().AdvancementClear(true); });
    EnterArena();
    expectReturnAfter("UpdateArena", [] { Battle().ArenaClear(true); });
}

TEST_F(SideBattles, AStartCallsOffTheStageChangeThatWasUnderWay) {
    SignInAsVeteran();
    KillUntilPaused();
    // Lets the change of stage get under way before the trial cuts in. The longer wait after it
    // gives a leftover step of that change time to show itself.
    Wait(0.1);
    EnterTrial();
    Wait(3);
    EXPECT_EQ(Player().TypeBattle, TYPE_BATTLE::ADVANCEMENT);
    EXPECT_FALSE(Hero().IsForceMove);
}

}  // namespace
