#include "engine/render/DrawState.h"

/// Exempts a subtree from the greying of its ancestors, so that a red price still says why its button is disabled.
/// Only layouts use it, as `class="KeepColor"`.
class KeepColor : public DrawModifier {
public:
    void Modify(DrawState& state, int) const override { state.grey = false; }
};

REGISTER_COMPONENT(KeepColor);
