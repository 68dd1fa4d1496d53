#pragma once

#include "engine/scene/Component.h"

/// Spins its node about the vertical axis, like a coin on a table.
class Rotate : public Component {
private:
    void Update() override;

    /// Degrees.
    float angle = 0;
};
