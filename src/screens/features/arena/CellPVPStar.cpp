/*
 * Switches a star's place between empty, resting and dropping; either way of showing it starts
 * with the sparks off, until `ShowFx` runs.
 */
#include "screens/features/arena/CellPVPStar.h"

#include "engine/animation/Animator.h"
#include "screens/features/arena/PVPStarAnimation.h"

REGISTER_COMPONENT(CellPVPStar);

void CellPVPStar::Hide() {
    Fx->SetActive(false);
    Star->SetActive(false);
}

void CellPVPStar::Show(bool isIdle) {
    Fx->SetActive(false);
    Star->SetActive(true);
    Star->GetComponent<Animator>()->SetTrigger(isIdle ? "Idle" : "Appear");
}
