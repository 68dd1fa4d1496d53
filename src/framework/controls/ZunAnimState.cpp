/*
 * Passes the animator's enter and exit signals on to EnterEvent and EndEvent.
 */
#include "framework/controls/ZunAnimState.h"

#include "engine/animation/Animator.h"

REGISTER_COMPONENT(ZunAnimState);

void ZunAnimState::OnCreate() {
    const auto* animator = GetComponent<Animator>();
    // Without an animator neither event could ever fire, so this fails and names the node.
    if (!animator) Fail("{} needs an animator", GetNode().Describe());
    animator->OnStateEnter.Subscribe(this, [this](const std::string& state) { EnterEvent.Emit(state); });
    animator->OnStateExit.Subscribe(this, [this](const std::string& state) { EndEvent.Emit(state); });
}
