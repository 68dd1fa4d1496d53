/*
 * Carries a hero from set-up through its blows and the hits it takes to its death. `SetUp` builds
 * stats, skills, buffs and skeleton in that order, and the hero cannot act until the skeleton has
 * loaded and a short delay has passed. Events of the action animations then drive the fight: a hit
 * event sends the damage, and the end of an action returns the hero to idle and may open a burst.
 * `motion_` holds the dash, whose completion strikes, so set-up, reset and death all kill it.
 */
#include "battle/units/HeroCharacter.h"

#include "battle/controller/CameraController.h"
#include "battle/controller/InGameController.h"
#include "battle/formulas/Damage.h"
#include "battle/objects/CharacterObject.h"
#include "battle/objects/NormalEffectObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "engine/tween/Tweens.h"

using Config::TYPE_STATE;

namespace {

/// From the skeleton's arrival to the first action.
constexpr double kReadyDelay = 0.5;
/// The skin of a hero without a weapon.
constexpr int kPlainWeapon = 1;

}  // namespace

void HeroCharacter::OnCreate() {
    CharacterBase::OnCreate();
    ObjCharacter->NormalEffectPool->Reserve(Config::POOLING_COUNT);
    ObjCharacter->SpineLinkEffect->OnComplete().Subscribe(
        this, [this](const std::string&) { EffectAnimationStateOnComplete(); });
}

// The order matters: `SettingSkill` blanks closed skills before buffs are drawn from them, and the
// sync needs the finished sums.
void HeroCharacter::SetUp() {
    motion_.Kill();
    SettingCharacterStat();
    SettingSkill();
    SettingBuff();
    SyncMasterData(true);
    SettingPoolingObject();
    SettingCharacterSpine();
    SyncData();
}

void HeroCharacter::SettingCharacterSpine() {
    // Holds `CanAct` at false while the new skeleton loads and through the delay after it.
    IsSkeletonAnimState = false;
    LoadSkeleton([this] {
        if (TypeCharacterPart == Config::TYPE_CHARACTER_PART::ARENA) SetActive(true);
        WearWeapon();
        SettingCharacterObject();
        Timer::After(ThisLife(), kReadyDelay, [this] {
            IsSkeletonAnimState = true;
            OnReady();
        });
    });
}

void HeroCharacter::WearWeapon() {
    const int weapon = MountedEquipment(Config::TYPE_EQUIPMENT::WEAPON);
    // An empty hand falls back to the plain skin, `e_icon_1`.
    ChangeSkin(fmt::format("e_icon_{}", weapon == 0 ? kPlainWeapon : weapon));
}

void HeroCharacter::ResetCharacter() {
    motion_.Kill();
    CharacterBase::ResetCharacter();
    HpPercent();
}

void HeroCharacter::SyncData() {
    IsForceMove = false;
    HpPercent();
    CharacterTimer(true);
}

void HeroCharacter::ShowAnimation() {
    AnimationState(TYPE_STATE::ENTRANCE);
}

bool HeroCharacter::CanAct() const {
    return IsSkeletonAnimState && !IsBattlePaused() && !IsCharacterLinkPause && !IsLinkState;
}

bool HeroCharacter::FindTarget() {
    // A hero that is busy, entering or walking into the portal keeps its animation; only a free
    // hero without a foe is put to idle below.
    if (IsBusy() || TypeState == TYPE_STATE::ENTRANCE || IsForceMove) return false;
    TargetCheck();
    if (!TargetCharacter) AnimationState(TYPE_STATE::IDLE);
    return static_cast<bool>(TargetCharacter);
}

void HeroCharacter::AnimationStateOnComplete(const std::string& animation) {
    if (!IsActionAnimation(animation)) return;
    AnimationState(TYPE_STATE::IDLE);
    // Asked only when an action has ended, so a burst never cuts a blow short. If no link hero can
    // take a turn, the gauge stays full and the next finished action asks again.
    if (LinkAble && CanAct() && HasLinkHero()) opening_ = StartRoutine(PlayLinkCharacter());
}

void HeroCharacter::OnHitEvent(TYPE_STATE state) {
    if (state == TYPE_STATE::ATTACK_1 || state == TYPE_STATE::ATTACK_2) {
        ShowNormalEffectObject();
        // Both attack animations count as the same kind of attack.
        SendAttack(TYPE_STATE::ATTACK);
    } else if (IsSkillState(state)) {
        ShakeCamera();
        // The first skill strikes when its dash arrives, the others at once.
        state == TYPE_STATE::SKILL_1 ? DashAndStrike() : SendAttack(state);
    }
}

void HeroCharacter::ShowNormalEffectObject() {
    if (!TargetCharacter) return;
    // The pool may have no spark to give; the attack is sent regardless.
    if (auto* spark = ObjCharacter->NormalEffectPool->Take<NormalEffectObject>())
        spark->Play(TargetCharacter->Middle());
}

void HeroCharacter::DashAndStrike() {
    if (!TargetCharacter) return;
    const CharacterBase& target = *TargetCharacter;
    // Half of both widths plus the stand-off: widths of 2 and 1 with a stand-off of 0.5 give 2. A
    // hero facing right stops that far to the left of its target.
    const float gap = (target.CharacterSize.x + CharacterSize.x) * 0.5f + StandOff();
    const Vec2 beside = target.Position() + Vec2{Direction == Config::DIRECTION::RIGHT ? -gap : gap, 0};
    const Rect room = InGameController::Instance().PlayCamera->CameraDimensions();
    // Keeps the dash inside the camera's view, even when the target stands at its edge.
    const Vec2 destination{std::clamp(beside.x, room.min.x, room.max.x), std::clamp(beside.y, room.min.y, room.max.y)};

    // The duration follows the distance to the target itself, not to the clamped destination.
    motion_ = Tweens::MoveLocal(GetNode(), destination, DistanceTo(target) / Config::MAIN_SKILL_1_SPEED)
                  .SetEase(Ease::OutCubic)
                  .OnComplete([this] { SendAttack(TYPE_STATE::SKILL_1); });
}

void HeroCharacter::ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) {
    if (IsCharacterLinkPause || IsBattlePaused() || IsDead()) return;
    // The counter comes before the hero's own loss, so it is answered even when this hit is
    // deadly.
    if (TryCounter(sendCharacter, damage, attackData)) OnCountered(sendCharacter);

    const uint64_t taken = DamageTaken(damage);
    if (attackData.IsCounter || ShowsDamageNumbers()) ShowDamage(taken, attackData, timing);
    // The counter-strike may have ended the battle, either way.
    if (CurrentHp == 0 || IsBattlePaused()) {
        HpPercent();
        return;
    }

    // Stops at zero: 30 hit points less 50 leave 0 rather than wrapping round.
    CurrentHp = SaturatingSubtract(CurrentHp, taken);
    if (CurrentHp == 0) CharacterDeath();
    AnimateHpBar(true);
    OnHurt();
}

uint64_t HeroCharacter::DamageTaken(uint64_t damage) const {
    return BattleRelated::ReducedDamage(damage, CharacterMasterData.DmgDecrementValue);
}

void HeroCharacter::CharacterDeath() {
    // A dash still under way would otherwise strike after the hero's death.
    motion_.Kill();
    // Ends a running burst first, so that the hero is back in its place when the base class
    // handles the death.
    LinkStop();
    CharacterBase::CharacterDeath();
}
