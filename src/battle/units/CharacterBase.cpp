/*
 * Carries a unit through its life: it hooks up the skeleton's events, starts afresh each time the
 * unit is dressed, heals it, and takes it off the field on death. Being dead is nothing but the
 * DEATH state, so death sets that state before it clears the buffs and tells the battle. Hiding
 * comes last, and an enemy from outside the arena then returns to the pool. Full hit points are
 * copied from the final stats, which must be computed before a reset.
 */
#include "battle/units/CharacterBase.h"

#include "battle/controller/InGameController.h"
#include "battle/formulas/Damage.h"
#include "battle/objects/CharacterObject.h"
#include "battle/objects/UnitBar.h"
#include "battle/units/UnitScreens.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "framework/GameRoot.h"
#include "player/store/RunningBattle.h"
#include "tables/rows/Define.h"

using Config::TYPE_CHARACTER_PART;
using Config::TYPE_STATE;
using Config::TYPE_UNIT;

void CharacterBase::OnCreate() {
    ObjCharacter = GetComponent<CharacterObject>();
    if (!ObjCharacter) Fail("{} was not made from the Character layout", GetNode().Describe());

    Skeleton& spine = *ObjCharacter->Spine;
    // Bound to the component and not to one life, so the unit still hears its skeleton after it
    // has been dressed anew.
    spine.OnEvent().Subscribe(this, [this](const std::string& animation, const SkeletonEvent& event) {
        AnimationStateOnEvent(animation, event);
    });
    spine.OnComplete().Subscribe(this, [this](const std::string& animation) { AnimationStateOnComplete(animation); });
}

void CharacterBase::Create(int idx, TYPE_UNIT typeUnit, TYPE_CHARACTER_PART typePart,
                           Config::TYPE_CHARACTER typeCharacter) {
    Idx = idx;
    TypeUnit = typeUnit;
    TypeCharacterPart = typePart;
    TypeCharacter = typeCharacter;
    BeginNewLife();
}

void CharacterBase::BeginNewLife() {
    // From here on, units that still aim at the former occupant find null instead of following the
    // new one.
    life_.Renew();
    TargetCharacter = nullptr;
    ForceTargetCharacter = nullptr;
    ObjCharacter->StopEffects();

    AtkSpeedBasic = Zun::Define::Float("atk_speed_basic");
    AtkSpeedStandard = Zun::Define::Float("atk_speed_standard");
    MoveSpeedBasic = Zun::Define::Float("move_speed_basic");
    MoveSpeedStandard = Zun::Define::Float("move_speed_standard");
    SplashRange = Zun::Define::Int("splash_range");
}

void CharacterBase::ResetCharacter() {
    Shield = CurrentShield = CharacterMasterData.Shield;
    Hp = CurrentHp = CharacterMasterData.Hp;
    ObjCharacter->StopEffects();
    // Leaving DEATH is also what makes IsDead false again.
    AnimationState(TYPE_STATE::IDLE);
    SettingCharacterObject();
}

bool CharacterBase::IsBattlePaused() {
    return InGameController::Instance().IsPause;
}

const std::vector<CharacterBase*>& CharacterBase::Foes() const {
    const InGameController& battle = InGameController::Instance();
    return IsAlly() ? battle.EnemyList : battle.AllyList;
}

bool CharacterBase::IsHero() const {
    return IsAlly() &&
           (TypeCharacterPart == TYPE_CHARACTER_PART::MAIN || TypeCharacterPart == TYPE_CHARACTER_PART::ARENA);
}

void CharacterBase::CharacterTimer(bool isStart) {
    // Both old timers go first, so starting twice does not make buffs run down or hit points
    // return at double speed.
    _obsMilliSec.Dispose();
    _obsSec.Dispose();
    if (!isStart) return;
    // The period has to agree with the tenth of a second that BuffCheck takes off at each call.
    _obsMilliSec = Timer::Every(this, 0.1, [this] { BuffCheck(); });
    _obsSec = Timer::Every(this, 1, [this] { SecCheck(); });
}

float CharacterBase::HpPercent() {
    const float share = BattleRelated::ShareOf(CurrentHp, Hp);
    RunningBattle& user = UserData<RunningBattle>();
    if (IsHero()) {
        user.UIBattleMainCharacterHpCurrent.SetAndNotify(share);
    } else if (TypeCharacterPart == TYPE_CHARACTER_PART::ARENA) {
        // Only the enemy's fighter gets here, since an allied one already counts as a hero.
        user.UIBattleBarPVPCharacterHpCurrent.SetAndNotify(share);
    }
    return share;
}

void CharacterBase::AnimateHpBar(bool afterHit) {
    (IsHero() ? ObjCharacter->ObjMainHpBar : ObjCharacter->ObjHpBar)->AnimBar(HpPercent(), afterHit);
}

void CharacterBase::Healing(uint64_t value) {
    // Healing during a pause is lost, not put off.
    if (IsBattlePaused()) return;
    // The addition stops at the largest value instead of wrapping round, and the result is held to
    // the maximum: 900 of 1000 healed by 300 gives 1000. Death is not checked here, so callers do
    // that first.
    CurrentHp = std::min(SaturatingAdd(CurrentHp, value), Hp);
    AnimateHpBar(false);
}

void CharacterBase::HealingPercent(float value) {
    Healing(Saturate<uint64_t>(static_cast<double>(Hp) * value));
}

void CharacterBase::SecCheck() {
    if (IsDead() || SecHp == 0 || CurrentHp >= Hp) return;
    uint64_t amount = SecHp;
    for (const BuffState& buff : BuffList) {
        // The buff value is a share of the amount: 0.25 on 200 a second asks for a change of -50.
        if (buff.BuffType == Config::TYPE_BUFF::TARGET_HP_HEALING_PROB_PER_DECREMENT)
            amount = BattleRelated::Adjusted(amount, -buff.BuffValue * static_cast<float>(amount));
    }
    Healing(amount);
}

void CharacterBase::CharacterDeath() {
    CharacterTimer(false);
    AnimationState(TYPE_STATE::DEATH);
    RemoveAllBuff();
    CharacterDeathEvent();
}

void CharacterBase::CharacterDeathEvent() {
    InGameController& battle = InGameController::Instance();
    const bool isEnemy = TypeUnit == TYPE_UNIT::ENEMY;
    if (isEnemy) {
        battle.DeathEnemy(GetNode());
        ShowInfoState(false);
        UnitScreens::ShowSoul(GetNode());
    } else if (IsHero() || (IsAlly() && TypeCharacterPart == TYPE_CHARACTER_PART::OBJECT)) {
        battle.StageFailure();
    }

    if (isEnemy || IsHero()) {
        // The unit stays visible until the effect calls back; other allies are hidden at once.
        ObjCharacter->DeathEffect(isEnemy, [this] { OnCharacterHide(); });
    } else {
        OnCharacterHide();
    }
}

void CharacterBase::OnCharacterHide() {
    HideCharacter();
    // Arena fighters stay out of the enemy pool; they are made ready again through
    // ResetArenaCharacter.
    if (TypeUnit == TYPE_UNIT::ENEMY && TypeCharacterPart != TYPE_CHARACTER_PART::ARENA)
        InGameController::Instance().AddEnemyPool(*this);
}
