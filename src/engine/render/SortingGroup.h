#pragma once

#include "engine/render/DrawState.h"

/// Sorts a world subtree as one thing. Among groups of one layer and order, the lower on the field is in front.
class SortingGroup : public DrawModifier {
public:
    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    void SetSortingLayer(std::string_view name) { layer_ = SortingLayerNamed(name); }
    void SetSortingOrder(int order) { order_ = order; }

    void Modify(DrawState& state, int serial) const override {
        const float height = state.toWorld.origin.y;
        if (!state.key.ui) state.key = {false, layer_, order_, std::isnan(height) ? 0 : -height, serial};
    }

private:
    SortingLayer layer_ = SortingLayer::Default;
    int order_ = 0;
};
