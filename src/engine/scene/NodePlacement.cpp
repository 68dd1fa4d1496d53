/*
 * Works out where a node sits and how big it is from its parent. Anchors, as fractions of the
 * parent's size, span a stretch to which the size delta is added. Setters of anchors or deltas end
 * in RefreshSize, which passes a changed size down to the children and raises the layout revision
 * up to the root.
 */
#include "engine/scene/Node.h"

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->WorldTransform().Inverse().Apply(position) : position);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshSize();
}

void Node::StretchToParent() {
    anchoredPosition_ = sizeDelta_ = {};
    SetAnchors({0, 0}, {1, 1});
}

void Node::SetSize(Vec2 size) {
    // The inverse of RefreshSize: a span of 100 and a wanted size of 80 give a delta of -20.
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    RefreshSize();
}

Transform Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::BumpLayoutRevision() {
    for (Node* node = this; node; node = node->parent_) ++node->layoutRevision_;
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // With anchors 0 and 1 and a pivot of 0.25 the fraction is 0.25; in a parent 200 wide whose
    // pivot is 0.5 that lands at -50.
    const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent_->size_ * (fraction - parent_->pivot_);
}

Vec2 Node::AnchorSpan() const {
    return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2{};
}

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + sizeDelta_;
    // The children's spans depend on this size alone, so an unchanged size ends the walk here.
    if (size == size_) return;
    size_ = size;
    BumpLayoutRevision();
    for (const auto& child : children_) child->RefreshSize();
}
