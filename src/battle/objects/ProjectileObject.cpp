/*
 * Flies a projectile in a straight line and hands its hit to the sender. SendProjectile stores the
 * attack and starts the flight; a touch on the way, or the check in Arrive, leads to Impact. The
 * end point is fixed at launch, so a target that moves off can be missed.
 */
#include "battle/objects/ProjectileObject.h"

#include "battle/objects/CharacterObject.h"
#include "battle/units/CharacterBase.h"
#include "engine/collision/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/UtilityUI.h"
#include "framework/sound/SoundPlayer.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(ProjectileObject);

namespace {

constexpr float kRadius = 4;
constexpr float kVolleyDelay = 0.1f;

}  // namespace

void ProjectileObject::OnCreate() {
    ColliderProjectile->radius = kRadius;
    ColliderProjectile->OnEnter.Subscribe(this, [this](CapsuleCollider* touched) {
        // Other units' colliders are ignored, so it passes through them.
        if (receiveCharacter && touched == receiveCharacter->ObjCharacter->Collider.Get()) Impact();
    });
}

void ProjectileObject::SendProjectile(CharacterBase& sender, CharacterBase& receiver, uint64_t amount,
                                      const AttackData& attack, int timing) {
    sendCharacter = sender.CurrentLife();
    receiveCharacter = receiver.CurrentLife();
    damage = amount;
    attackData = attack;

    const Vec2 start = sender.Middle();
    const Vec2 end = receiver.Middle();
    Zun::PlaySound(attack.AttackSound);
    PlaceOnField(start);
    GetNode().SetRotation((end - start).Angle());
    spriteProjectile->SetSprite(UtilityUI::BattleProjectileImg(attack.ProjectileName));
    // Turning to fly left would leave the picture upside down; the flip sets it upright again.
    spriteProjectile->SetFlipY(end.x < start.x);

    const float projectileSpeed = Zun::Define::Float("projectile_speed");
    // A distance of 300 at speed 600 takes 0.5 seconds; a speed of 0 or less arrives at once
    // instead of dividing by it.
    const float seconds = projectileSpeed > 0 ? Distance(start, end) / projectileSpeed : 0;
    Sequence(ThisUse())
        .AppendInterval(static_cast<float>(timing) * kVolleyDelay)
        .Append(Tweens::MoveLocal(GetNode(), end, seconds).SetEase(Ease::Linear))
        .OnComplete([this] { Arrive(); });
}

// A short flight or a long frame can end between two fixed steps, before the trigger has seen the target.
void ProjectileObject::Arrive() {
    const Vec2 here = GetNode().WorldPosition();
    if (receiveCharacter && receiveCharacter->ObjCharacter->Collider->IsTouchedBy(here, here, kRadius)) Impact();
    ReturnToPool();
}

// Both callers must have tested receiveCharacter, since it is dereferenced here unchecked. Without
// a sender, no damage is dealt.
void ProjectileObject::Impact() {
    CharacterBase* sender = sendCharacter.Get();
    CharacterBase& receiver = *receiveCharacter;
    if (sender && attackData.IsSplash) {
        sender->Splash(receiver, attackData, [this](CharacterBase&) { return damage; });
    } else if (sender) {
        if (attackData.EffectShowType == Config::TYPE_SHOW_EFFECT::SHOW_TARGET)
            sender->ShowEffect(receiver, attackData);
        sender->Hit(receiver, damage, attackData, 0);
    }
    ReturnToPool();
}
