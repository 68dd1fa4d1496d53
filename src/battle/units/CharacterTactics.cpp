// CharacterBase: the steps that a unit's fixed update is made of.

#include "battle/objects/CharacterObject.h"
#include "battle/units/CharacterBase.h"
#include "engine/animation/Skeleton.h"

using Config::TYPE_STATE;

namespace {

// May pass the limit by part of a step and settles on it at the next call: 0.99 plus 0.02 gives
// 1.01, then 1. A limit that has dropped below the timer pulls it down the same way.
void CountUpTo(float& seconds, float limit) {
    seconds = seconds < limit ? seconds + Time::Delta() : limit;
}

}  // namespace

bool CharacterBase::IsBusy() const {
    return TypeState == TYPE_STATE::ATTACK || IsSkillState(TypeState) || IsDead();
}

// Timers count up, and an action is ready when its timer reaches the limit. They stand still while
// the battle is paused.
void CharacterBase::CoolTime() {
    if (IsBattlePaused() || IsDead()) return;
    CountUpTo(AtkTime, AtkSpeed);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot)
        CountUpTo(SkillCoolTime[slot], CharacterMasterData.SkillCoolTime[slot]);
}

// Without a living foe TargetCharacter stays null, which the caller must check before it attacks.
// Of two foes at the same distance the later one wins.
void CharacterBase::TargetCheck() {
    CharacterBase* nearest = nullptr;
    TargetCharacter = nullptr;
    // Zero stands for "none found yet" during the search.
    TargetDistant = 0;
    for (CharacterBase* foe : Foes()) {
        const float distance = DistanceTo(*foe);
        if (foe->IsDead() || (TargetDistant != 0 && distance > TargetDistant)) continue;
        nearest = foe;
        TargetDistant = distance;
    }
    if (nearest) Aim(*nearest);
}

// Needs a non-null ForceTargetCharacter, and skips the search for the nearest foe.
void CharacterBase::ForceTargetCheck() {
    Aim(*ForceTargetCharacter);
}

void CharacterBase::Aim(CharacterBase& target) {
    TargetCharacter = target.CurrentLife();
    TargetDistant = DistanceTo(target);
    Face(target.Position());
}

void CharacterBase::Face(Vec2 point) {
    // A point straight above or below counts as right.
    const bool isLeft = point.x < Position().x;
    Direction = isLeft ? Config::DIRECTION::LEFT : Config::DIRECTION::RIGHT;
    ObjCharacter->Spine->SetFlipX(isLeft);
}

// Relies on TargetDistant from this update's aim. Only the animation starts here; the blow follows
// with its hit event.
bool CharacterBase::TrySkill(int slot) {
    if (!IsSkillOpened(slot) || TargetDistant > static_cast<float>(CharacterMasterData.SkillRange[slot]) ||
        SkillCoolTime[slot] < CharacterMasterData.SkillCoolTime[slot])
        return false;
    AnimationState(TypeStateSkill[slot]);
    SkillCoolTime[slot] = 0;
    return true;
}

bool CharacterBase::TryAnySkill() {
    // Lower slots come first when several skills are ready.
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        if (TrySkill(slot)) return true;
    }
    return false;
}

// Needs a target. One step either walks, waits or strikes.
void CharacterBase::AttackOrApproach() {
    if (TargetDistant > static_cast<float>(CharacterData.atk_range) + StandOff()) {
        // The final stat block's speed, which for a monster includes the hero's slow.
        const float speed = CharacterMasterData.MoveSpeed;
        SetPosition(MoveTowards(Position(), TargetCharacter->Position(), speed * Time::Delta()));
        AnimationState(TYPE_STATE::RUN);
    } else if (AtkTime < AtkSpeed) {
        AnimationState(TYPE_STATE::IDLE);
    } else {
        AnimationState(TYPE_STATE::ATTACK);
        // Restarts the wait, which CoolTime then counts up during the attack as well.
        AtkTime = 0;
    }
}
