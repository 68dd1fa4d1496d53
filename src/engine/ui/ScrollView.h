#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/groups/LayoutItem.h"

/// Scrolls its first child along one axis, by drag and wheel, with inertia and a spring at the ends.
class ScrollView : public Control {
public:
    void Configure(const LayoutElement& element) override;

    Node& Content() const { return GetNode().Child(0); }
    Axis ScrollAxis() const { return axis_; }

    /// 1 is the top and 0 the bottom. Setting a position lays the content out first and stops any glide.
    float VerticalPosition() const { return 1 - Progress(); }
    void SetVerticalPosition(float position) { SetProgress(1 - position); }
    /// 0 is the left end and 1 the right.
    float HorizontalPosition() const { return Progress(); }
    void SetHorizontalPosition(float position) { SetProgress(position); }

    /// Brings a node inside the content as near to the middle of the view as it can come.
    void ScrollTo(const Node& target);
    void StopMovement() { velocity_ = 0; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnPressWithin() override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd() override { dragged_ = false; }
    bool OnWheel(float notches) override;

    /// How far the content is scrolled from its start, and how far it can be.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    /// The part of a movement of the content that scrolls it onwards.
    float Onwards(Vec2 movement) const { return axis_ == Axis::Y ? movement.y : -movement.x; }
    float Progress() const;
    void SetProgress(float progress);
    void Glide(float seconds);
    void ShowThumb();

    Axis axis_ = Axis::Y;
    bool dragged_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    Handle<Node> thumb_;
};
