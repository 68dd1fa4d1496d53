/*
 * Plays the particles, waits a fixed time and hands the object back to its pool.
 */
#include "screens/main/effects/GetGoldEffectObject.h"

#include "engine/animation/Particles.h"
#include "framework/GameRoot.h"
#include "framework/pools/PoolSystem.h"

REGISTER_COMPONENT(GetGoldEffectObject);

Routine GetGoldEffectObject::OnGetParticle() {
    constexpr double kSparkleSeconds = 1.25;
    ParticleGold->Play();
    co_await Wait::Seconds(kSparkleSeconds);
    // Comes last, since the pool may reuse the object from here on.
    GameRoot::Instance().PoolSystem().ReturnPoolObject(*this);
}
