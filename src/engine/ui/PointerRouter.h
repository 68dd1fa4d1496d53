#pragma once

#include "engine/host/InputEvents.h"
#include "engine/ui/Control.h"

/// Hands the pointer and the wheel to the frontmost control under them.
class PointerRouter : public Lifetime {
public:
    /// The current scene's.
    static PointerRouter& Current();

    PointerRouter();

    /// The control that a press at `point` would land on, or null.
    static Control* ControlAt(Vec2 point);

    /// A button, toggle or dropdown has accepted a tap and is about to act on it: the moment for a click sound.
    Subject<> OnControlTapped;

private:
    void OnPointer(const PointerEvent& event);
    void OnWheel(const WheelEvent& event);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void BeginDrag(Vec2 direction);
    void EndDrag();
    void EndPress();

    Handle<Control> pressed_;
    Handle<Control> dragged_;
    Vec2 pressPoint_;
    Vec2 lastPoint_;
};
