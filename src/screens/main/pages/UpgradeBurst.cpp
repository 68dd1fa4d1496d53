/*
 * Plays its three particle effects together, and does nothing while the object is inactive in the
 * scene.
 */
#include "screens/main/pages/UpgradeBurst.h"

#include "engine/animation/Particles.h"

REGISTER_COMPONENT(UpgradeBurst);

void UpgradeBurst::Play() {
    if (!ActiveInHierarchy()) return;
    ParticleArrow->Play();
    ParticleUpgrade->Play();
    ParticleSquare->Play();
}
