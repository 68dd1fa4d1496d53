#pragma once

#include "engine/render/DrawState.h"

/// Hides whatever part of a UI subtree lies outside this node's rectangle, from the eye and from the pointer.
class Clip : public DrawModifier {
public:
    void Modify(DrawState& state, int) const override {
        if (state.key.ui) state.clip = state.clip.Intersection(state.toWorld.Apply(GetNode().LocalRect()));
    }
};
