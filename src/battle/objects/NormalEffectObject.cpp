/*
 * Plays a spark, mirrored at random for variety, and returns it to the pool after a fixed 0.8
 * seconds, not when its animation completes.
 */
#include "battle/objects/NormalEffectObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/reactive/Timer.h"
#include "framework/Utility.h"

REGISTER_COMPONENT(NormalEffectObject);

void NormalEffectObject::Play(Vec2 position) {
    constexpr double kSeconds = 0.8;
    PlaceOnField(position);
    Skeleton& spark = *GetComponent<Skeleton>();
    spark.SetFlipX(Zun::Utility::RandomBool());
    spark.Play("hit_effect");
    Timer::After(ThisUse(), kSeconds, [this] { ReturnToPool(); });
}
