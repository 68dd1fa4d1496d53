/*
 * Turns pointer events into presses, drags, taps and wheel turns of controls. A press picks the
 * frontmost control; once the pointer strays too far, the nearest control upwards that wants the
 * drag gets it. A release decides first whether it is a click, then ends drag and press, and only
 * then reports the click. Callbacks may destroy controls, so handles are tested again after them.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace {

/// How far a press may wander and still be a tap.
constexpr float kDragThreshold = 12;

/// The control on the nearest node at or above `node` that passes `test`.
template <class Test>
Control* FindUpwards(const Node* node, Test test) {
    for (; node; node = node->Parent()) {
        auto* control = node->GetComponent<Control>();
        if (control && control->IsActiveAndEnabled() && test(*control)) return control;
    }
    return nullptr;
}

}  // namespace

PointerRouter& PointerRouter::Current() {
    return Scene::Current().Service<PointerRouter>();
}

PointerRouter::PointerRouter() {
    InputEvents& input = InputEvents::Current();
    input.OnPointer.Subscribe(this, [this](const PointerEvent& event) { OnPointer(event); });
    input.OnWheel.Subscribe(this, [this](const WheelEvent& event) { OnWheel(event); });
}

Control* PointerRouter::ControlAt(Vec2 point) {
    for (const UiSurface& surface : DrawList::UiFrontToBack(Scene::Current().Root())) {
        if (!surface.state.blocksPointer || !surface.Contains(point)) continue;
        auto* control = surface.node->GetComponent<Control>();
        // A surface with no control, or with one that is disabled or not hittable, does not end
        // the search, so what lies behind it can still be hit.
        if (control && control->IsEnabled() && control->Hittable()) return control;
    }
    return nullptr;
}

void PointerRouter::OnPointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: return Press(event.position);
        case PointerEvent::Kind::Move: return Move(event.position);
        case PointerEvent::Kind::Up: return Release(event.position);
        case PointerEvent::Kind::Cancel: EndDrag(); return EndPress();
    }
}

void PointerRouter::OnWheel(const WheelEvent& event) {
    // Sideways turns count with the opposite sign: one notch along x gives -1.
    const float notches = event.notches.y - event.notches.x;
    if (const Control* control = ControlAt(event.position)) {
        // The walk ends at the first control that uses the turn, so an outer one gets what the
        // inner ones leave.
        FindUpwards(&control->GetNode(), [&](Control& candidate) { return candidate.OnWheel(notches); });
    }
}

void PointerRouter::Press(Vec2 point) {
    // A second press without a release in between still lets the earlier controls hear of their
    // end.
    EndDrag();
    EndPress();
    pressPoint_ = lastPoint_ = point;
    pressed_ = ControlAt(point);
    if (!pressed_) return;
    for (const Node* node = &pressed_->GetNode(); node; node = node->Parent()) {
        if (auto* control = node->GetComponent<Control>()) control->OnPressWithin();
    }
    pressed_->OnPress(point);
    if (pressed_) pressed_->pointerDown_.Emit();
}

void PointerRouter::Move(Vec2 point) {
    // If no control wants the drag, dragged_ stays null and each further move asks again, with the
    // direction from the press point so far.
    if (pressed_ && !dragged_ && Distance(point, pressPoint_) > kDragThreshold) BeginDrag(point - pressPoint_);
    if (!dragged_ || !dragged_->IsActiveAndEnabled()) return;
    // lastPoint_ moves only here, so the first step includes the way to the threshold: pressed at
    // 100 and taken over at 115, it is 15.
    dragged_->OnDrag(point, point - std::exchange(lastPoint_, point));
}

void PointerRouter::Release(Vec2 point) {
    // Brings the drag up to the release point, and may still begin one after a single long jump.
    Move(point);
    const Handle<Control> control = pressed_;
    // A pressed button shrinks, so a steady press on its rim is no longer over it.
    const bool isSteady = Distance(point, pressPoint_) <= kDragThreshold;
    const bool isClick =
        control && !dragged_ && control->IsActiveAndEnabled() && (isSteady || control == ControlAt(point));
    // Both calls clear the handles that the click was judged by, so they must come after it.
    EndDrag();
    EndPress();
    // A control that does not accept input gets no OnTap, but its PointerClick still fires.
    if (isClick && control && control->AcceptsInput()) control->OnTap();
    if (isClick && control) control->pointerClick_.Emit();
}

void PointerRouter::BeginDrag(Vec2 direction) {
    dragged_ = FindUpwards(&pressed_->GetNode(), [&](const Control& control) { return control.TakesDrag(direction); });
    // The pressed control is let go when another takes the drag; one that takes it itself stays
    // pressed until the release.
    if (dragged_ && dragged_ != pressed_) EndPress();
}

void PointerRouter::EndDrag() {
    if (const Handle<Control> control = std::exchange(dragged_, nullptr)) control->OnDragEnd();
}

void PointerRouter::EndPress() {
    const Handle<Control> control = std::exchange(pressed_, nullptr);
    if (!control) return;
    control->OnRelease();
    control->pointerUp_.Emit();
}
