/*
 * Lets the hero strike dummies at chosen distances and reads the outcome from the hit points they
 * lost. The hero's own behaviour is switched off, so a blow falls only when a test calls Strike or
 * passes damage straight to ReceiveAttack. Melee results can be read at once, while projectiles,
 * timed effects and deaths need Wait first. Tests that reuse a monster with ChangeEnemy check that
 * whatever was begun against its former life leaves the new one alone.
 */
#include "FieldTest.h"
#include "battle/objects/BattleObjectPool.h"
#include "battle/units/ObjectCharacter.h"

namespace {

/// The hero strikes only when told to, always for 100 and with a skill for 1000.
class AttacksTest : public FieldTest {
protected:
    AttacksTest() {
        Hero().SetEnabled(false);
        // Assigning the whole struct also puts every stat not named here back to its default, so a
        // test turns on just the chances that it needs.
        Stats() = {.Atk = 100, .SkillAtk = {1000, 1000, 1000}};
    }

    static MasterData& Stats() { return Hero().CharacterMasterData; }
    static uint64_t Lost(const CharacterBase& unit) { return unit.Hp - unit.CurrentHp; }

    // The target is set as its current life, not as a bare unit, so a monster reused later no
    // longer matches it.
    static void Strike(CharacterBase& target, State attack = State::ATTACK) {
        Hero().TargetCharacter = target.CurrentLife();
        Hero().SendAttack(attack);
    }

    // With an angle of 360 the area has no direction, and atk_range alone decides who is hit: up
    // to 150 away, although range is 100.
    static void GiveSkill(Config::TYPE_ATTACK type) {
        Hero().SkillDatas[0] = {.idx = 1,
                                .atk_type = Config::ToInt(type),
                                .range = 100,
                                .atk_range = 150,
                                .angle = 360,
                                .hit_count = 2,
                                .projectile = "orb_fire"};
    }

    static void GiveBow() {
        Hero().CharacterData.atk_type = Config::ToInt(Config::TYPE_ATTACK::LONG);
        Hero().CharacterData.atk_projectile = "arrow_fire";
    }
};

TEST_F(AttacksTest, MeleeSplashSpreadsFromTheTargetAndStrikesItAgain) {
    // The last dummy is nearest to the hero but 60 from the target, while the one behind is 50
    // from it. The target's 300 is 200 from the double attack and 100 from the splash; the one
    // behind takes the splash alone.
    auto &target = AddDummy({40, 0}), &behind = AddDummy({90, 0}), &byTheHero = AddDummy({-20, 0});
    Stats().DoubleProb = Stats().SplashProb = 1;
    Strike(target);
    EXPECT_EQ(Lost(target), 300u);
    EXPECT_EQ(Lost(behind), 100u);
    EXPECT_EQ(Lost(byTheHero), 0u);
}

TEST_F(AttacksTest, MeleeSkillSweepsItsAreaOnceForEachHit) {
    auto &target = AddDummy({40, 0}), &near = AddDummy({-140, 0}), &far = AddDummy({160, 0});
    GiveSkill(Config::TYPE_ATTACK::SHORT);
    Strike(target, State::SKILL_1);
    EXPECT_EQ(Lost(target), 2000u);
    EXPECT_EQ(Lost(near), 2000u);
    EXPECT_EQ(Lost(far), 0u);
}

TEST_F(AttacksTest, OnlyTheFirstOfAVolleyDealsSkillDamageAndNoneSplashes) {
    // Two hits give the target 1000 + 100 and the other dummy 100 + 100. A sure splash would raise
    // these sums if projectiles could cause one.
    auto &target = AddDummy({140, 0}), &other = AddDummy({-100, 0}), &beyond = AddDummy({180, 0});
    Step();
    Stats().SplashProb = 1;
    GiveSkill(Config::TYPE_ATTACK::LONG);
    Strike(target, State::SKILL_1);
    // Nothing is lost yet, since the projectiles are still on their way.
    EXPECT_EQ(Lost(target), 0u);
    Wait(1);
    EXPECT_EQ(Lost(target), 1100u);
    EXPECT_EQ(Lost(other), 200u);
    EXPECT_EQ(Lost(beyond), 0u);
}

TEST_F(AttacksTest, ProjectileHitsAtPointBlankButMissesWhoMovedOrWasReused) {
    auto &close = AddDummy({1, 0}), &dodger = AddDummy({150, 0}), &reused = AddDummy({-150, 0});
    Step();
    GiveBow();
    for (EnemyCharacter* enemy : {&close, &dodger, &reused}) Strike(*enemy);
    // Both changes come after the shots were released, so they test the moment of impact and not
    // the choice of target.
    dodger.SetPosition({150, 200});
    reused.ChangeEnemy(kSlime, {}, Kind::NORMAL, false);
    reused.Hp = reused.CurrentHp = kPlenty;
    Wait(1);
    EXPECT_EQ(Lost(close), 100u);
    EXPECT_EQ(Lost(dodger), 0u);
    EXPECT_EQ(Lost(reused), 0u);
    // Shots that missed must go back to the pool too.
    for (const auto& projectile : Hero().ObjCharacter->ProjectilePool->All()) EXPECT_FALSE(projectile->IsInUse());
}

TEST_F(AttacksTest, ShieldStopsOnlyTheMainHeroAndNothingLandsInAPause) {
    auto& enemy = AddDummy({40, 0});
    enemy.Shield = enemy.CurrentShield = 50;
    // The link's 7 goes past the shield to the hit points. The hero's 80 empties the shield of 50,
    // and the 30 left over are dropped. The blow in the pause does nothing, so 7 is the whole loss
    // at the end.
    enemy.ReceiveAttack(AddLink(0, kSquire), 7, {}, 0);
    EXPECT_EQ(enemy.CurrentShield, 50u);
    enemy.ReceiveAttack(Hero(), 80, {}, 0);
    EXPECT_EQ(enemy.CurrentShield, 0u);
    Battle().IsPause = true;
    enemy.ReceiveAttack(Hero(), 80, {}, 0);
    EXPECT_EQ(Lost(enemy), 7u);
}

TEST_F(AttacksTest, TwoSureCountersComeToAnEnd) {
    auto& enemy = AddDummy({40, 0});
    Step();
    Hero().Hp = Hero().CurrentHp = kPlenty;
    // With both chances at 1, each counter could call for another without end. The enemy's 400
    // includes the opening blow of 100, which leaves 300 of counters on either side.
    Stats().CounterProb = enemy.CharacterMasterData.CounterProb = Stats().MonsterShockProb = 1;
    Stats().MonsterShockTime = 0.25f;
    Strike(enemy);
    EXPECT_EQ(Lost(Hero()), 300u);
    EXPECT_EQ(Lost(enemy), 400u);

    // The shock lasts 0.25 seconds, so it is still on after 0.15 and over after 0.4.
    Wait(0.15);
    EXPECT_TRUE(enemy.StatusBuff());
    Wait(0.25);
    EXPECT_FALSE(enemy.StatusBuff());
}

TEST_F(AttacksTest, HealingReductionsMergeAndCutRegeneration) {
    auto& enemy = AddDummy({40, 0});
    enemy.SecHp = 100;
    enemy.CurrentHp = 1;
    // Merged, the two keep the stronger cut and the longer time: 0.5 for 1.5 seconds. The first
    // second then heals 50 and the next the full 100. Kept apart, the cut of 0.5 would have ended
    // before the first healing.
    enemy.AddBuff({Buff::TARGET_HP_HEALING_PROB_PER_DECREMENT, 0.5f, 0.3f, true});
    enemy.AddBuff({Buff::TARGET_HP_HEALING_PROB_PER_DECREMENT, 0.1f, 1.5f, true});
    Wait(2.2);
    EXPECT_EQ(enemy.CurrentHp, 1u + 50 + 100);
}

TEST_F(AttacksTest, BossBarsDriveTheLinkGauge) {
    auto& boss = AddDummy({60, 0}, kSlimeKing, Kind::BOSS);
    boss.ReceiveAttack(Hero(), kPlenty / 4, {}, 0);
    EXPECT_FLOAT_EQ(User().UILinkBarPercent.Get(), 0.25f);
    EXPECT_FALSE(Hero().LinkAble);

    // The first bar has 750,000 left, so this hit breaks it and takes 500,000 from the next, which
    // then stands at half.
    boss.ReceiveAttack(Hero(), kPlenty + kPlenty / 4, {}, 0);
    EXPECT_EQ(User().BossCurrentRepeatCount, User().BossBeforeRepeatCount - 1);
    EXPECT_FLOAT_EQ(User().UIBattleBarBossCurrent.Get(), 0.5f);
    EXPECT_TRUE(Hero().LinkAble);
}

TEST_F(AttacksTest, MonsterReusedDuringItsDeathStaysOnTheField) {
    auto &reused = AddDummy({40, 0}), &gone = AddDummy({-40, 0});
    Step();
    for (EnemyCharacter* enemy : {&reused, &gone}) enemy->ReceiveAttack(Hero(), kPlenty, {}, 0);
    Wait(0.5);
    // Half a second in, the death is still playing. What it does at its end, pooling and hiding
    // the monster, must skip the new life, and the colour must be back to white.
    reused.ChangeEnemy(kSlime, {}, Kind::NORMAL, false);
    Wait(1);
    EXPECT_EQ(Battle().PoolEnemyList, std::vector{&gone});
    EXPECT_TRUE(IsShown(reused));
    EXPECT_EQ(reused.ObjCharacter->Spine->GetColor(), Color::White());
}

TEST_F(AttacksTest, MonsterCaughtByTheHerosSlowWalksAtTheSlowedSpeed) {
    BattleData stage;
    stage.MoveSpeed = 1;
    const auto walker = [&](Vec2 from) -> EnemyCharacter& {
        auto& enemy = NewUnit<EnemyCharacter>(from);
        enemy.CreateEnemy(kSlime, stage, Side::ENEMY, Role::MAIN, Kind::NORMAL, /*isSkillAble=*/false);
        Battle().EnemyList.push_back(&enemy);
        return enemy;
    };
    auto& free = walker({400, 0});
    // Set between the two creations, because the slow is decided when a monster is created: the
    // first one stays free of it.
    Stats().MonsterMoveSpeedProb = 1;
    Stats().MonsterMoveSpeedValue = 0.5f;
    auto& slowed = walker({-400, 0});
    WaitUntil([&] { return free.IsSkeletonAnimState && slowed.IsSkeletonAnimState; }, "the monsters to stir");

    const float freeFrom = free.Position().x, slowedFrom = slowed.Position().x;
    Wait(1);
    const float freeWalk = freeFrom - free.Position().x, slowedWalk = slowed.Position().x - slowedFrom;
    // Without this, two monsters that stood still would pass the comparison below.
    EXPECT_GT(freeWalk, 50);
    EXPECT_NEAR(slowedWalk, freeWalk / 2, 2);
}

TEST_F(AttacksTest, DefendedObjectIsInvincibleFromWhenTheBattleRuns) {
    Stats().ScrollInvincibilityTime = 1;
    Battle().IsPause = true;
    BattleData floor;
    floor.ObjHpLv = 10;
    auto& scroll = NewUnit<ObjectCharacter>({-200, 0});
    scroll.CreateObject(Config::DUNGEON_DEFENSE_OBJ_IDX, floor, Side::ALLY, Role::OBJECT, Kind::NORMAL);
    // Longer than the invincible second, so a clock that ran during the pause would have used it
    // up.
    Wait(1.5);
    Battle().IsPause = false;
    Wait(0.5);
    scroll.ReceiveAttack(Hero(), 1, {}, 0);
    EXPECT_EQ(Lost(scroll), 0u);

    Wait(1);
    scroll.ReceiveAttack(Hero(), scroll.Hp - 1, {}, 0);
    EXPECT_EQ(scroll.TypeState, State::IDLE_2);
    scroll.ReceiveAttack(Hero(), 1, {}, 0);
    EXPECT_FALSE(IsShown(scroll));
    scroll.ResetObject(floor);
    EXPECT_TRUE(IsShown(scroll));
    EXPECT_EQ(Lost(scroll), 0u);
}

}  // namespace
