// EnemyCharacter: from the battle's levels to a monster's stats.

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/units/EnemyCharacter.h"
#include "battle/units/MainCharacter.h"
#include "battle/units/UnitScreens.h"
#include "engine/core/Saturate.h"
#include "framework/GameRoot.h"
#include "framework/Utility.h"
#include "player/store/RunningBattle.h"
#include "tables/rows/Define.h"

using Zun::Utility::PercentFloating;

namespace {

/// `amount` less the share `decrement`, in single precision.
uint64_t Weakened(uint64_t amount, float decrement) {
    // A float carries 24 significant bits, so amounts above 16,777,216 can be rounded even when
    // `decrement` is 0. With an amount of 1000 and a decrement of 0.25 the result is 750.
    const auto value = static_cast<float>(amount);
    return Saturate<uint64_t>(value - decrement * value);
}

// The share taken off a normal monster's move speed. A failed roll gives 0; a successful one gives
// the hero's own value, or the table's default when that value is 0.
float RollSlow(const MasterData& hero) {
    if (!Zun::Utility::CheckRate(hero.MonsterMoveSpeedProb)) return 0;
    return hero.MonsterMoveSpeedValue != 0 ? hero.MonsterMoveSpeedValue : Zun::Define::Float("speed_debuff_default");
}

}  // namespace

// Fills `StatData` afresh from the stage's levels. It has to run before each `SyncMasterData`,
// which weakens `StatData.Atk` and `StatData.Hp` in place: at a decrement of 0.5, a second sync
// without a refill would turn 1000 into 500 and then 250.
void EnemyCharacter::SettingCharacterStat() {
    using BattleRelated::StatMonsterValue;
    using BattleRelated::StatMonsterValuePercent;
    using Stat = Config::TYPE_STAT_BASE;
    SettingCharacterRow(_isSkillAble);
    StatData = {
        .Atk = StatMonsterValue(Stat::ATK, Saturate<uint64_t>(StageData.AtkLv)),
        .CrtProb = StatMonsterValuePercent(Stat::CRT_PROB, StageData.CrtProbLv),
        .CrtDmg = StatMonsterValuePercent(Stat::CRT_DMG, StageData.CrtDmgLv),
        .AtkSpeed = StatMonsterValue(Stat::ATK_SPEED, Saturate<uint64_t>(StageData.AtkSpeedLv)),
        .Hp = StatMonsterValue(Stat::HP, StageData.HpLv),
        .HpHealing = StatMonsterValue(Stat::HP_HEALING_SEC, StageData.HpHealingSecLv),
    };
}

// Both arguments are ignored: each call redoes the whole sync, rolls shield and slow again for a
// normal monster, and refills the hit points.
void EnemyCharacter::SyncMasterData(bool, Config::TYPE_BUFF) {
    const MasterData& hero = InGameController::Hero()->CharacterMasterData;
    SyncOffence(hero);
    IsNormal() ? SyncMonsterHealth(hero) : SyncBossHealth(hero);
    // Comes after the health step, which has just worked out `Hp`.
    CharacterMasterData.Hp = CurrentHp = Hp;
    CharacterMasterData.SecHp = SecHp = StatData.HpHealing;
    SyncSpeeds(IsNormal() ? RollSlow(hero) : 0);
}

void EnemyCharacter::SyncOffence(const MasterData& hero) {
    const float monsterDecrement =
        TypeAttack == Config::TYPE_ATTACK::SHORT ? hero.ShortMonsterAtkPerDecrement : hero.LongMonsterAtkPerDecrement;
    MasterData& stats = CharacterMasterData;
    stats.Atk = StatData.Atk = Weakened(StatData.Atk, IsNormal() ? monsterDecrement : hero.BossMonsterAtkPerDecrement);
    stats.CrtProb = PercentFloating(StatData.CrtProb);
    stats.CrtAtkPerDmg = PercentFloating(StatData.CrtDmg);

    const auto atk = static_cast<double>(stats.Atk);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        // A skill's value is a bonus on top of the plain attack: attack 200 with a value of 1.5
        // gives 200 * 1.5 + 200 = 500.
        stats.SkillAtk[slot] = Saturate<uint64_t>(atk * SkillDatas[slot].value + atk);
        stats.SkillRange[slot] = Saturate<uint32_t>(SkillDatas[slot].range);
        stats.SkillCoolTime[slot] = SkillDatas[slot].cooltime;
    }
}

void EnemyCharacter::SyncMonsterHealth(const MasterData& hero) {
    IsShield = Random::Game().Range(0.f, 1.f) <= StageData.ShieldRate;
    // All three are written even without a shield, so a unit that is set up again keeps nothing of
    // an earlier one.
    CharacterMasterData.Shield = CurrentShield = Shield =
        IsShield ? BattleRelated::StatMonsterShield(StageData.ShieldHpLv) : 0;

    const float decrement =
        TypeAttack == Config::TYPE_ATTACK::SHORT ? hero.ShortMonsterHpPerDecrement : hero.LongMonsterHpPerDecrement;
    Hp = StatData.Hp = Weakened(StatData.Hp, decrement);
}

void EnemyCharacter::SyncBossHealth(const MasterData& hero) {
    const int bars = BattleRelated::BossHpRepeatValue();
    RunningBattle& user = UserData<RunningBattle>();
    user.BossBeforeRepeatCount = user.BossCurrentRepeatCount = user.UIBossRepeatCount = bars;
    IsShield = false;

    StatData.Hp = Weakened(StatData.Hp, hero.BossMonsterHpPerDecrement);
    const auto total = static_cast<float>(SaturatingMultiply(StatData.Hp, StageData.BossHpValueCnt));
    // `Hp` is the content of one bar, not of the whole boss. With 1000 hit points, a count of 4, a
    // rise of 1.5 and 3 bars, each bar holds 1.5 * 4000 / 3 = 2000.
    Hp = Saturate<uint64_t>(BattleRelated::BossHpRise() * total / static_cast<float>(bars));
    // Other units that are not normal take this path too, but leave the boss bars alone.
    if (TypeCharacter == Config::TYPE_CHARACTER::BOSS) UnitScreens::ResetBossBars();
}

void EnemyCharacter::SyncSpeeds(float slow) {
    // The zero check guards the division.
    MoveSpeed = MoveSpeedStandard == 0 ? 0 : PercentFloating(MoveSpeedBasic / MoveSpeedStandard * StageData.MoveSpeed);
    // Only the synced copy is slowed; `MoveSpeed` keeps the full value. A speed of 2 with a slow
    // of 0.25 becomes 1.5.
    CharacterMasterData.MoveSpeed = MoveSpeed * (1 - slow);
    // The stat is in the divisor, so a higher one gives a smaller number. The floor of 1 keeps the
    // divisor from reaching zero.
    AtkSpeed = PercentFloating(AtkSpeedStandard / std::max(AtkSpeedBasic + static_cast<float>(StatData.AtkSpeed), 1.f));
    CharacterMasterData.AtkSpeed = AtkTime = AtkSpeed;
}
