#pragma once

#include "engine/scene/Component.h"

class Particles;

/// The flash of arrows and sparks over something that has just been upgraded.
class UpgradeBurst : public Component {
public:
    void Play();

private:
    Ref<Particles> ParticleArrow{this, "ParticleArrow"};
    Ref<Particles> ParticleUpgrade{this, "ParticleUpgrade"};
    Ref<Particles> ParticleSquare{this, "ParticleSquare"};
};
