/*
 * Runs the life of an enemy from creation through fighting to death. Create settles stats and
 * pools and then loads the skeleton, whose callback makes the unit visible and, after a short
 * delay, lets FixedUpdate act. Each update advances cooldowns, picks a target and starts an
 * animation; the damage goes out later, when that animation raises its hit event. Incoming blows
 * are split between boss bars, shield and plain health. Boss progress is kept in RunningBattle,
 * which the HUD's values and the hero's link gauge follow.
 */
#include "battle/units/EnemyCharacter.h"

#include <algorithm>

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/Damage.h"
#include "battle/objects/CharacterObject.h"
#include "battle/objects/DropItemObject.h"
#include "battle/objects/UnitBar.h"
#include "battle/units/MainCharacter.h"
#include "battle/units/UnitScreens.h"
#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "framework/GameRoot.h"
#include "player/store/RunningBattle.h"

using Config::TYPE_STATE;

namespace {

/// From its appearance to its first action.
constexpr double kReadyDelay = 0.5;
/// The drops that one unit may have lying about, which bounds them while kill reports go unanswered.
constexpr int kMostDrops = 6;

// Outside dungeons only a normal battle drops goods; inside them all kinds do except the gold and
// experience dungeons.
bool DoesModeDropGoods() {
    const RunningBattle& user = UserData<RunningBattle>();
    if (user.TypeBattle != Config::TYPE_BATTLE::DUNGEON) return user.TypeBattle == Config::TYPE_BATTLE::NORMAL;
    return user.TypeDungeon != Config::TYPE_DUNGEON::GOLD && user.TypeDungeon != Config::TYPE_DUNGEON::EXP;
}

}  // namespace

void EnemyCharacter::CreateEnemy(int idx, const BattleData& data, Config::TYPE_UNIT typeUnit,
                                 Config::TYPE_CHARACTER_PART typePart, Config::TYPE_CHARACTER typeCharacter,
                                 bool isSkillAble) {
    // Stored before Create, which already works out the stats.
    StageData = data;
    _isSkillAble = isSkillAble;
    Create(idx, typeUnit, typePart, typeCharacter);
}

void EnemyCharacter::ChangeEnemy(int idx, const BattleData& stageData, Config::TYPE_CHARACTER typeCharacter,
                                 bool isSkillAble) {
    // Unit type and part stay as they were; everything else goes through the full creation again.
    CreateEnemy(idx, stageData, TypeUnit, TypeCharacterPart, typeCharacter, isSkillAble);
}

void EnemyCharacter::Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                            Config::TYPE_CHARACTER typeCharacter) {
    // The order matters: the sync builds on the base stats, the pools depend on the skill rows,
    // and the skeleton's callback shows a unit that has to be complete by then.
    CharacterBase::Create(idx, typeUnit, typePart, typeCharacter);
    SettingCharacterStat();
    SyncMasterData(true);
    SettingPoolingObject();
    SettingCharacterSpine();
}

void EnemyCharacter::SettingCharacterSpine() {
    // Holds FixedUpdate back until the delay after the appearance has passed.
    IsSkeletonAnimState = false;
    // Until it has appeared it cannot be hit, and least of all be killed and then appear.
    TypeState = TYPE_STATE::DEATH;
    LoadSkeleton([this] {
        // A new battle may have put it to rest in the meantime.
        const auto& pool = InGameController::Instance().PoolEnemyList;
        if (std::find(pool.begin(), pool.end(), this) != pool.end()) return;

        SetActive(true);
        GetNode().SetName(fmt::format("ENEMY_{}", Idx));
        ChangeSkin(IsShield ? Config::SPINE_SKIN_BLACK : Config::SPINE_SKIN_BASIC);
        // Leaves the DEATH state set above, which the loader has just replayed.
        AnimationState(TYPE_STATE::IDLE);
        Face(InGameController::Hero()->Position());
        // Measures the body first, because ShowCharacter places the bars by its size.
        SettingCharacterObject();
        ShowCharacter();
        CharacterTimer(true);
        Timer::After(ThisLife(), kReadyDelay, [this] { IsSkeletonAnimState = true; });
    });
}

void EnemyCharacter::ChangeSkin(Skeleton& skeleton, std::string_view skin) {
    CharacterBase::ChangeSkin(skeleton, skin);
    // A unit with a shield glows in any skin but the basic one; a unit without one has the effect
    // hidden whatever the skin.
    IsShield ? ObjCharacter->ShieldEffect(skin != Config::SPINE_SKIN_BASIC) : ObjCharacter->HideShield();
}

// StatusBuff is reached only when the unit is awake and the battle runs, and a true result ends
// the update.
void EnemyCharacter::FixedUpdate() {
    if (!IsSkeletonAnimState || IsBattlePaused() || StatusBuff()) return;
    // Comes before the busy check so that cooldowns go on during an attack.
    CoolTime();
    if (IsBusy()) return;
    ForceTargetCharacter ? ForceTargetCheck() : TargetCheck();
    if (!TargetCharacter) return AnimationState(TYPE_STATE::IDLE);
    // A basic attack or a step forward is the fallback when no skill is ready and in range.
    if (!TryAnySkill()) AttackOrApproach();
}

void EnemyCharacter::OnHitEvent(TYPE_STATE state) {
    if (state == TYPE_STATE::ATTACK || IsSkillState(state)) SendAttack(state);
}

void EnemyCharacter::AnimationStateOnComplete(const std::string& animation) {
    // Back to idle, since AnimationState ignores a request for the state already held and the next
    // attack would not start.
    if (IsActionAnimation(animation)) AnimationState(TYPE_STATE::IDLE);
}

void EnemyCharacter::ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) {
    if (IsDead() || IsBattlePaused()) return;
    // The counter is worked out from the damage before reduction. It may end this unit's life,
    // hence the second check below.
    TryCounter(sendCharacter, damage, attackData);
    if (IsDead()) return;

    const uint64_t taken = BattleRelated::ReducedDamage(damage, CharacterMasterData.DmgDecrementValue);
    const bool byMainHero = sendCharacter.TypeCharacterPart == Config::TYPE_CHARACTER_PART::MAIN;
    // Only the main hero's blows are stopped by a shield. Others go straight to health, even while
    // the shield stands.
    if (!IsNormal()) {
        DamageBoss(taken);
    } else if (CurrentShield > 0 && byMainHero) {
        DamageShield(taken);
    } else {
        DamageMonster(taken, byMainHero);
    }

    // Counter damage is dealt without a number.
    if (!attackData.IsCounter) ShowDamage(taken, attackData, timing);
    if (CurrentHp > 0) ObjCharacter->ReceiveAttackEffect();
}

// What exceeds the shield is lost.
void EnemyCharacter::DamageShield(uint64_t damage) {
    CurrentShield = SaturatingSubtract(CurrentShield, damage);
    // Through the override this also switches the shield effect off.
    if (CurrentShield == 0) ChangeSkin(Config::SPINE_SKIN_BASIC);
    ObjCharacter->ObjShieldBar->AnimBar(BattleRelated::ShareOf(CurrentShield, Shield), true);
    ShowInfoState(true);
}

void EnemyCharacter::DamageMonster(uint64_t damage, bool byMainHero) {
    CurrentHp = SaturatingSubtract(CurrentHp, damage);
    AnimateHpBar(true);
    // The bars appear only on a survivor.
    if (CurrentHp > 0) return ShowInfoState(true);
    CharacterDeath();
    // Only kills by the main hero add to the link count.
    if (byMainHero) InGameController::Hero()->UpdateLinkCount();
}

void EnemyCharacter::DamageBoss(uint64_t damage) {
    if (CurrentHp == 0) return CharacterDeath();
    RunningBattle& user = UserData<RunningBattle>();
    const int barsBefore = user.BossBeforeRepeatCount = user.BossCurrentRepeatCount;
    // The health within the current bar and the number of bars go in together, so one blow can
    // reach past the end of a bar.
    const BattleRelated::BossBars bars = BattleRelated::DamageBossBars({CurrentHp, barsBefore}, Hp, damage);
    CurrentHp = bars.current;
    // Zero is taken as defeat, so while bars remain the result has to carry health of the next
    // one.
    if (CurrentHp == 0) CharacterDeath();
    ShowBossBars(barsBefore, bars.left);
}

// The link gauge fills as a bar empties, and a broken bar readies a burst.
void EnemyCharacter::ShowBossBars(int barsBefore, int barsLeft) {
    RunningBattle& user = UserData<RunningBattle>();
    MainCharacter& hero = *InGameController::Hero();
    const float share = BattleRelated::ShareOf(CurrentHp, Hp);
    user.BossCurrentRepeatCount = barsLeft;
    user.UIBattleBarBossCurrent.SetAndNotify(share);
    // The HUD's bar is already updated here, but the gauge is left alone during a link.
    if (hero.IsLinkState) return;

    if (barsLeft != barsBefore) {
        user.UILinkBarPercent.Set(1);
        hero.LinkAble = true;
    } else if (!hero.LinkAble) {
        // With 0.25 of the bar left the gauge stands at 0.75. Once a burst is ready the gauge is
        // no longer lowered by the next, fuller bar.
        user.UILinkBarPercent.Set(1 - share);
        UnitScreens::ShowSoul(GetNode());
    }
}

void EnemyCharacter::CharacterDeath() {
    // Monsters listed in the reward table drop no goods here.
    const bool isRewardMonster = Zun::GetTable<Zun::CharacterReward>().Find(Idx) != nullptr;
    if (!isRewardMonster && DoesModeDropGoods()) DropGoods();
    CharacterBase::CharacterDeath();
}

// Only a show: the amounts come with the reply to the kill report.
void EnemyCharacter::DropGoods() {
    BattleObjectPool& pool = *ObjCharacter->DropItemPool;
    for (const Config::TYPE_GOODS goods : {Config::TYPE_GOODS::GOLD, Config::TYPE_GOODS::EXP}) {
        // The pool grows only when it has run out, and within the limit. If it still has nothing,
        // the drop is skipped and the kill goes on.
        pool.GrowWhenEmpty(kMostDrops);
        if (auto* drop = pool.Take<DropItemObject>()) drop->Drop(*this, Config::TYPE_ITEM::GOODS, Config::ToInt(goods));
    }
}
