#include "engine/render/plan/ShownQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QuadCut.h"

namespace {

constexpr int kCorners = QuadCut::kCorners;
/// Enough for a grid of opaque tiles, which merge into a few rectangles.
constexpr size_t kMostCovers = 64;

/// An edge this close to a pixel's is taken to lie on it, as every rasteriser does.
constexpr float kEdgeTolerance = 1.f / 64;

/// The whole pixels that an opaque rectangle certainly paints: those inside it, whatever the rasteriser's rule for
/// pixels that its edges cross.
Rect PaintedBy(const Rect& area) {
    return {{std::ceil(area.min.x - kEdgeTolerance), std::ceil(area.min.y - kEdgeTolerance)},
            {std::floor(area.max.x + kEdgeTolerance), std::floor(area.max.y + kEdgeTolerance)}};
}

/// What the opaque quads drawn later paint, as a few rectangles.
class Occluders {
public:
    /// Whether they paint every pixel that `reach`, in whole pixels, takes in.
    bool Hides(const Rect& reach) const {
        return std::any_of(areas_.begin(), areas_.end(),
                           [&](const Area& area) { return area.painted.Encloses(reach); });
    }

    /// What is left of `reach` once the strips along its sides that they paint all across are taken off.
    Rect Uncovered(Rect reach) const {
        for (const Area& area : areas_) {
            const Rect& painted = area.painted;
            if (painted.min.x <= reach.min.x && painted.max.x >= reach.max.x) {
                if (painted.min.y <= reach.min.y && painted.max.y > reach.min.y) reach.min.y = painted.max.y;
                if (painted.max.y >= reach.max.y && painted.min.y < reach.max.y) reach.max.y = painted.min.y;
            }
            if (painted.min.y <= reach.min.y && painted.max.y >= reach.max.y) {
                if (painted.min.x <= reach.min.x && painted.max.x > reach.min.x) reach.min.x = painted.max.x;
                if (painted.max.x >= reach.max.x && painted.min.x < reach.max.x) reach.max.x = painted.min.x;
            }
        }
        return reach;
    }

    /// Takes the area, within its clip, of an opaque quad.
    void Add(const Rect& area) {
        Area added{area, PaintedBy(area)};
        if (added.painted.IsEmpty() || Hides(added.painted)) return;
        // Areas that meet along a side become one, so that a grid of tiles hides what lies under its seams.
        for (size_t index = 0; index < areas_.size();) {
            if (added.area.Encloses(areas_[index].area)) {
                areas_.erase(areas_.begin() + static_cast<ptrdiff_t>(index));
            } else if (const std::optional<Rect> joined = Joined(areas_[index], added)) {
                added = {*joined, PaintedBy(*joined)};
                areas_.erase(areas_.begin() + static_cast<ptrdiff_t>(index));
                index = 0;
            } else {
                ++index;
            }
        }
        if (areas_.size() < kMostCovers) areas_.push_back(added);
    }

private:
    struct Area {
        Rect area;
        Rect painted;
    };

    /// Two areas that paint the same rows and meet sideways, or the same columns and meet upright, make the area
    /// between their outer sides, and as tall or as wide as both.
    static std::optional<Rect> Joined(const Area& a, const Area& b) {
        const bool sameRows = a.painted.min.y == b.painted.min.y && a.painted.max.y == b.painted.max.y;
        const bool sameColumns = a.painted.min.x == b.painted.min.x && a.painted.max.x == b.painted.max.x;
        const bool meetSideways = a.area.min.x <= b.area.max.x && b.area.min.x <= a.area.max.x;
        const bool meetUpright = a.area.min.y <= b.area.max.y && b.area.min.y <= a.area.max.y;
        if (sameRows && meetSideways) {
            return Rect{{std::min(a.area.min.x, b.area.min.x), std::max(a.area.min.y, b.area.min.y)},
                        {std::max(a.area.max.x, b.area.max.x), std::min(a.area.max.y, b.area.max.y)}};
        }
        if (sameColumns && meetUpright) {
            return Rect{{std::max(a.area.min.x, b.area.min.x), std::min(a.area.min.y, b.area.min.y)},
                        {std::min(a.area.max.x, b.area.max.x), std::max(a.area.max.y, b.area.max.y)}};
        }
        return std::nullopt;
    }

public:
    /// The pixels that they paint, each a rectangle.
    std::vector<Rect> Painted() const {
        std::vector<Rect> painted;
        for (const Area& area : areas_) painted.push_back(area.painted);
        return painted;
    }

private:
    std::vector<Area> areas_;
};

/// Cuts an upright quad to `box`, its texture coordinates moving with its corners.
void CutTo(Vertex* quad, const Rect& box) {
    QuadCut::CutTo(quad, box.min.x, box.min.y, box.max.x, box.max.y, &Vertex::uv);
}

}  // namespace

Rect ShownQuads::BoundsOf(const Vertex* quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (int corner = 1; corner < kCorners; ++corner) bounds = bounds.Including(quad[corner].position);
    return bounds;
}

Rect ShownQuads::ToWholePixels(const Rect& pixels) {
    return {{std::floor(pixels.min.x), std::floor(pixels.min.y)}, {std::ceil(pixels.max.x), std::ceil(pixels.max.y)}};
}

Rect ShownQuads::PaintedArea(const PlacedQuad& quad, const Vertex* corners) {
    return PaintedBy(BoundsOf(corners).Intersection(quad.kind.clip));
}

bool ShownQuads::PaintsWindowPlainly(const PlacedQuad& quad, const Vertex* corners, const Rect& window) {
    return quad.cover == Cover::Plainly && PaintedArea(quad, corners).Encloses(window);
}

std::optional<Pixel> ShownQuads::TakeBackground(std::vector<int>& shown, std::span<const PlacedQuad> quads,
                                                std::span<const Vertex> vertices, const Rect& window) {
    if (shown.empty()) return std::nullopt;
    const size_t first = static_cast<size_t>(shown.front());
    const Vertex* corners = &vertices[first * kCorners];
    if (!PaintsWindowPlainly(quads[first], corners, window)) return std::nullopt;
    shown.erase(shown.begin());
    return corners->color;
}

ShownQuads::Found ShownQuads::Find(std::span<PlacedQuad> quads, std::span<Vertex> vertices, size_t groundEnds,
                                   const Rect& window) {
    Found found{{}, window, {}};
    Occluders occluders;
    for (size_t index = quads.size(); index-- > 0;) {
        if (index + 1 == groundEnds) {
            found.belowTheRest = occluders.Uncovered(window);
            found.overTheGround = occluders.Painted();
        }
        PlacedQuad& quad = quads[index];
        if (quad.reach.IsEmpty() || occluders.Hides(quad.reach)) continue;
        // An upright quad that opaque ones hide along a side loses that side, unless it may become the background.
        Vertex* corners = &vertices[index * kCorners];
        const Rect left = occluders.Uncovered(quad.reach);
        if (left != quad.reach && QuadCut::IsUpright(corners) && !PaintsWindowPlainly(quad, corners, window)) {
            if (left.IsEmpty()) continue;
            CutTo(corners, left);
            quad.reach = left;
        }
        found.shown.push_back(static_cast<int>(index));
        if (quad.cover != Cover::Partly) occluders.Add(BoundsOf(corners).Intersection(quad.kind.clip));
    }
    std::reverse(found.shown.begin(), found.shown.end());
    return found;
}
