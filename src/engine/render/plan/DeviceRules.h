#pragma once

#include <cstddef>
#include <span>

#include "engine/render/plan/Quads.h"

/// What a renderer's backend tells the planner of the way its device draws, which decides what may be kept.
struct DeviceRules {
    /// Whether a texture drawn into takes in the pixels that the window does along a side at a slant too. SDL's GL
    /// renderers draw into a texture the other way up from the window, where that holds for sides along the axes
    /// alone.
    bool slantsAlikeInTextures = true;
    /// Whether the world's ground may be kept in a texture that scrolls with the camera.
    bool keepsGround = true;
    /// Whether the interface may be held in a texture laid over the window with colour already weighted by its
    /// cover, which SDL's software renderer refuses to blend.
    bool holdsInterface = true;

    /// Whether a texture drawn into takes in the pixels that `quad` takes in in the window.
    bool DrawnAlikeInTextures(const Vertex* quad) const;
    /// How many of the first of `quads` a texture drawn into takes in as the window does, up to the first that it
    /// does not.
    size_t AlikeInTextures(std::span<const DrawnQuad> quads) const;
};
