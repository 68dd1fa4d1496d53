/*
 * Connects a button to animator states and to one listener. OnStart looks up both components,
 * which the other methods then use without a check, so they must not run before it.
 */
#include "framework/controls/ZunAnimButton.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "framework/controls/ZunAnimState.h"

REGISTER_COMPONENT(ZunAnimButton);

namespace {

/// By E_STATE.
constexpr std::array<std::string_view, 4> kStateNames{"Normal", "Pressed", "Selected", "Disabled"};

}  // namespace

void ZunAnimButton::OnStart() {
    ani = GetComponent<Animator>();
    mButton = GetComponent<Button>();
    mButton->OnClick(this, [this] { onClickEvent(); });
    GetNode().GetOrAddComponent<ZunAnimState>().EndEvent.Subscribe(this, onAnimationExit);
    onClick = nullptr;
}

bool ZunAnimButton::enable() const {
    return mButton->IsEnabled();
}

void ZunAnimButton::setEnable(bool value) {
    mButton->SetEnabled(value);
    setState(E_STATE::Disabled);
}

void ZunAnimButton::setState(E_STATE state) {
    // E_STATE::MAX is 4, one past the last name, so at() throws for it.
    ani->Play(kStateNames.at(static_cast<size_t>(state)));
}

void ZunAnimButton::onClickEvent() {
    setState(E_STATE::Pressed);
    // Called through a copy, so the listener may replace itself with setListener while it runs.
    if (const Action listener = onClick) listener();
}

void ZunAnimButton::onAnimationExit(std::string_view state) {
    const bool isKnown = std::ranges::count(kStateNames, state) > 0;
    // A state outside kStateNames is logged as "Normal".
    Log::Info("{} exit!", isKnown ? state : kStateNames.front());
}
