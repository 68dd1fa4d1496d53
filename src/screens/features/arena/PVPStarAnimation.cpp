/*
 * Listens to the star's animator and, when the star lands, has the parent cell turn on its sparks.
 */
#include "screens/features/arena/PVPStarAnimation.h"

#include "engine/animation/Animator.h"
#include "screens/features/arena/CellPVPStar.h"

REGISTER_COMPONENT(PVPStarAnimation);

void PVPStarAnimation::OnCreate() {
    GetComponent<Animator>()->OnStateEnter.Subscribe(this, [this](const std::string& state) {
        if (state == "Land") ShowEffect();
    });
}

void PVPStarAnimation::ShowEffect() const {
    // Without a `CellPVPStar` above it, the star lands without sparks.
    if (auto* cell = GetNode().GetComponentInParent<CellPVPStar>()) cell->ShowFx();
}
