/*
 * Turns a tap into a click: the tap is announced first, then clicked_ is emitted.
 */
#include "engine/ui/Button.h"

REGISTER_COMPONENT(Button);

Subscription Button::OnClick(Owner owner, Action handler) const {
    return clicked_.Subscribe(std::move(owner), std::move(handler));
}

void Button::OnTap() {
    AnnounceTap();
    clicked_.Emit();
}
