#pragma once

#include "engine/ui/Slider.h"

/// A slider whose knob has to be dragged: it follows the pointer's movement and never jumps to it.
class ScrollBar : public Slider {
private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 step) override;

    float grabOffset_ = 0;
};
