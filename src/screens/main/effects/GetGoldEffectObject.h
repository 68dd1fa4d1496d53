#pragma once

#include "engine/scene/Ref.h"
#include "framework/pools/Poolable.h"

class Particles;

/// The sparkle of gold being picked up. It goes back to its pool by itself.
class GetGoldEffectObject : public Zun::UIPoolable {
public:
    static constexpr Zun::PoolPathAttribute kPoolPath{"GetGoldEffectObject", true};

protected:
    void OnShow() override { StartRoutine(OnGetParticle()); }

private:
    Routine OnGetParticle();

    Ref<Particles> ParticleGold{this, "ParticleGold"};
};
