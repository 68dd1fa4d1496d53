/*
 * Resolves a canvas's sorting and clipping, where a nested canvas takes the layer or order it
 * leaves unset from outside.
 */
#include "engine/render/Canvas.h"

SortingLayer Canvas::Layer() const {
    if (layer_) return *layer_;
    return Outer() ? Outer()->Layer() : SortingLayer::Default;
}

int Canvas::SortingOrder() const {
    if (order_) return *order_;
    return Outer() ? Outer()->SortingOrder() : 0;
}

void Canvas::Modify(DrawState& state, int) const {
    // A key not yet in the UI is replaced whole, dropping its layer and order; a UI key keeps
    // them.
    if (!state.key.ui) state.key = {.ui = true};
    state.key.layer = layer_.value_or(state.key.layer);
    state.key.order = order_.value_or(state.key.order);
    if (escapesClip_) state.clip = kScreenRect;
}

void Canvas::OnCreate() {
    if (!Outer()) GetNode().SetSize(kDesignSize);
}

const Canvas* Canvas::Outer() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}
