#pragma once

#include "engine/render/RendererBackend.h"

/// SDL's GL renderers draw into a texture the other way up from the window: this backend puts corners on their
/// rasteriser's grid, and keeps no side at a slant in a texture.
class GlBackend : public RendererBackend {
public:
    GlBackend();

    Vec2 Place(Vec2 position) const override { return OnGrid(position); }

    /// Where GL's rasteriser places a corner, off the middles of pixels: see the source for why.
    static Vec2 OnGrid(Vec2 position);
};
