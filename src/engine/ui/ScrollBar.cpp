/*
 * Keeps the gap between knob and pointer unchanged from press through drag.
 */
#include "engine/ui/ScrollBar.h"

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::OnPress(Vec2 point) {
    grabOffset_ = Fraction() - FractionAt(point);
}

void ScrollBar::OnDrag(Vec2 point, Vec2) {
    if (AcceptsInput()) SetFraction(FractionAt(point) + grabOffset_);
}
