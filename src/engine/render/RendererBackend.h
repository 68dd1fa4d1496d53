#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/plan/DeviceRules.h"

/// What the batcher does otherwise on each of SDL's renderers. GL's put corners on their rasteriser's grid and keep
/// no side at a slant in a texture; SDL's own software renderer takes large quads in tiles, lays what was kept by
/// copies of whole pixels, draws the ground in full and holds no interface. Others draw as they are given.
struct RendererBackend {
    DeviceRules rules;
    /// Puts a corner where the device's rasteriser places it, before anything is worked out from where it lies;
    /// none leaves it where it is.
    Vec2 (*place)(Vec2 position) = nullptr;
    /// Whether kept textures are laid by copies of whole pixels rather than as quads.
    bool copiesWholePixels = false;
    /// Whether large quads are handed over in tiles, and with the texels that the device takes off given back, as
    /// `SoftwareTiles` says.
    bool cutsIntoTiles = false;

    /// The backend of the renderer that SDL names so.
    static RendererBackend For(std::string_view renderer);
};

/// SDL's GL renderers draw into a texture the other way up from the window.
namespace GlGrid {

/// Where GL's rasteriser places a corner, off the middles of pixels: see the source for why.
Vec2 OnGrid(Vec2 position);

}  // namespace GlGrid
