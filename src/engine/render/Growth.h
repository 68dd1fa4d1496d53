#pragma once

#include "engine/render/DrawState.h"

/// Marks a node that an animation is growing towards the size at which it leaves it, for the node and all below it;
/// an ease that goes past that size makes it less than 1 for a while. Nested growths combine.
class Growth : public DrawModifier {
public:
    float Remaining() const { return remaining_; }
    /// How many times larger the node will be; 1 once it has stopped growing.
    void SetRemaining(float remaining) { remaining_ = remaining; }

    void Modify(DrawState& state, int) const override { state.growth *= remaining_; }

private:
    float remaining_ = 1;
};
