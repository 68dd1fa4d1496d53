#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

/// Something that the pointer can land on: the rectangle of its node. Pictures and texts never catch the pointer, so
/// a bare control serves as a barrier, or as a source of pointer events. Points are in UI world units.
class Control : public Component {
public:
    Control();

    void Configure(const LayoutElement& element) override;

    /// A control that is not interactable still catches the pointer and reports it, but does not act on it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// The pointer passes through a control that is not hittable.
    bool Hittable() const { return hittable_; }
    void SetHittable(bool hittable) { hittable_ = hittable; }

    const Subject<>& PointerDown() const { return pointerDown_; }
    /// Follows each `PointerDown`, wherever the pointer is released, or as soon as a scroll view takes the drag over.
    const Subject<>& PointerUp() const { return pointerUp_; }
    /// After `PointerUp`, when the pointer was released on the control.
    const Subject<>& PointerClick() const { return pointerClick_; }

protected:
    /// Interactable, and in no group that forbids it.
    bool AcceptsInput() const;
    Vec2 ToLocal(Vec2 point) const;

    virtual void OnInteractableChanged() {}
    virtual void OnPress(Vec2 /*point*/) {}
    /// The pointer went down on this control or on one inside it.
    virtual void OnPressWithin() {}
    virtual void OnRelease() {}
    virtual void OnTap() {}

    /// Whether a drag that sets off in `direction`, on this control or on one inside it, is this control's.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void OnDragEnd() {}
    /// Returns whether the turn was used. Positive notches roll away from the user.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class PointerRouter;

    Subject<> pointerDown_;
    Subject<> pointerUp_;
    Subject<> pointerClick_;
    bool interactable_ = true;
    bool hittable_ = true;
};
