#pragma once

#include <optional>

#include "engine/render/DrawState.h"

/// Makes its subtree part of the UI. The outermost canvas sizes its node to the screen; a nested one sorts with its
/// parent until it is given a layer or an order.
class Canvas : public DrawModifier {
public:
    /// The layer and order in effect, inherited or not.
    SortingLayer Layer() const;
    std::string SortingLayerName() const { return std::string(ToString(Layer())); }
    int SortingOrder() const;

    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    void SetSortingLayer(std::string_view name) { SetSortingLayer(SortingLayerNamed(name)); }
    void SetSortingOrder(int order) { order_ = order; }
    bool OverridesSorting() const { return layer_ || order_; }

    /// Lets the subtree show outside its ancestors' clipping, as an open dropdown list must.
    void SetEscapesClip(bool escapes) { escapesClip_ = escapes; }

    void Modify(DrawState& state, int serial) const override;

protected:
    void OnCreate() override;

private:
    const Canvas* Outer() const;

    std::optional<SortingLayer> layer_;
    std::optional<int> order_;
    bool escapesClip_ = false;
};
