#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/plan/Quads.h"

/// Which of a frame's quads are seen: not wholly outside their clip nor under opaque quads drawn later. Opaque means
/// a quad whose `Cover` is not `Partly`; it hides what lies wholly within the whole pixels it certainly paints.
namespace ShownQuads {

/// The quads that show, in order, and what the quads after the ground leave of the window.
struct Found {
    std::vector<int> shown;
    /// What the quads after the ground leave uncovered of the window, in whole pixels: the window, when there is no
    /// ground.
    Rect belowTheRest;
    /// What the opaque quads after the ground paint, each a rectangle of whole pixels.
    std::vector<Rect> overTheGround;
};

/// Finds the quads that show of `quads`, whose corners are `vertices` four by four, in a window of `window`; the
/// ground is the first `groundEnds` of them. What opaque quads hide of a side of an upright quad is cut off it, its
/// corners and reach moving in, unless it may become the background.
Found Find(std::span<PlacedQuad> quads, std::span<Vertex> vertices, size_t groundEnds, const Rect& window);

/// The whole pixels that an opaque quad certainly paints, within its clip.
Rect PaintedArea(const PlacedQuad& quad, const Vertex* corners);
/// Whether the quad paints the whole window in one colour.
bool PaintsWindowPlainly(const PlacedQuad& quad, const Vertex* corners, const Rect& window);
/// When the first of the `shown` quads paints the whole window in one colour, takes it off them and returns its colour,
/// to clear the window to.
std::optional<Pixel> TakeBackground(std::vector<int>& shown, std::span<const PlacedQuad> quads,
                                    std::span<const Vertex> vertices, const Rect& window);

/// The bounds of a quad's four corners.
Rect BoundsOf(const Vertex* quad);
/// The whole pixels that a quad within `pixels` may touch.
Rect ToWholePixels(const Rect& pixels);

}  // namespace ShownQuads
