#pragma once

#include <span>
#include <vector>

#include "engine/render/Batcher.h"

/// SDL's own software renderer works out the texel of each pixel of a triangle in 32-bit integers, from the triangle's
/// area and the texel's place in its texture. A triangle some five hundred pixels across, drawn from far into an atlas
/// page, overflows them: its pixels then show other parts of the page, or are read from memory outside it, which ends
/// the process. Cut into tiles no larger than `kLargestSide` on a side, every quad stays far within them.
///
/// Quads are handed to it as two triangles, the first three corners and then the first, third and fourth.
namespace SoftwareTiles {

/// Even from the last texel of the largest page, a tile of this side works out a quarter of what overflows.
inline constexpr float kLargestSide = 256;

/// Appends the quads, each in order round it, with those larger than a tile cut into as few tiles as cover them. A
/// quad that is not a parallelogram has no single map from the window to its texture: each of its two triangles is
/// cut into smaller ones by its own, each sent as a quad whose last corner repeats its third.
void Cut(std::span<const Vertex> quads, std::vector<Vertex>& tiles);

/// The device draws a triangle from the whole texels at its corners, and takes one off those that lie farthest along
/// each axis of the texture, so that none of its pixels reaches past them: a picture comes out a texel short, and one
/// in tiles a texel short of each tile's far edges, where it breaks. Gives that texel back to the quads that it draws
/// as triangles, from a texture of `size` texels, wherever a texel lies beyond to be read; the quads whose two
/// triangles would want a shared corner moved differently are sent as a quad for each triangle. The quads that it
/// copies as boxes are left as they are, but for those whose texture is turned a quarter, which it would copy unturned:
/// they are walked from their next corner, so that it draws their triangles.
void GiveBackFarTexels(std::vector<Vertex>& quads, Vec2 size);

}  // namespace SoftwareTiles
