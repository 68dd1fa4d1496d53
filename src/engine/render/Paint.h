#pragma once

#include <cstdint>

#include "engine/core/Color.h"

enum class BlendMode : uint8_t { Normal, Additive };

enum class SpriteForm : uint8_t {
    Normal,
    /// White wherever the picture is opaque, so that the paint's colour fills its shape.
    Silhouette,
    /// Without colour, for things that are disabled or locked.
    Grey,
};

/// How a picture is put on the screen.
struct Paint {
    Color color;
    BlendMode blend = BlendMode::Normal;
    SpriteForm form = SpriteForm::Normal;
};
