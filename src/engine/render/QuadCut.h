#pragma once

#include <algorithm>

/// Cutting upright quads, for any vertex with a `position` and a texture coordinate: the batcher's own, and the
/// device's in the benchmarks. A quad is four corners in order around it.
namespace QuadCut {

inline constexpr int kCorners = 4;

/// Whether the quad's sides run along the axes, so that cutting it to a rectangle keeps it a quad.
template <class Vertex>
bool IsUpright(const Vertex* quad) {
    return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
           quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x;
}

/// Whether each side runs along an axis, whichever corner comes first: a rectangle, or a sliver of one.
template <class Vertex>
bool SidesAlongAxes(const Vertex* quad) {
    for (int corner = 0; corner < kCorners; ++corner) {
        const auto& from = quad[corner].position;
        const auto& to = quad[(corner + 1) % kCorners].position;
        if (from.x != to.x && from.y != to.y) return false;
    }
    return true;
}

inline float Along(float from, float to, float at, float fromValue, float toValue) {
    return to == from ? fromValue : fromValue + (toValue - fromValue) * (at - from) / (to - from);
}

/// Cuts an upright quad to the box from (minX, minY) to (maxX, maxY); the texture coordinate that `uv` names moves
/// with the corners.
template <class Vertex, class Uv>
void CutTo(Vertex* quad, float minX, float minY, float maxX, float maxY, Uv Vertex::*uv) {
    const Vertex first = quad[0];
    const Vertex third = quad[2];
    for (int corner = 0; corner < kCorners; ++corner) {
        Vertex& vertex = quad[corner];
        const float x = std::clamp(vertex.position.x, minX, maxX);
        const float y = std::clamp(vertex.position.y, minY, maxY);
        (vertex.*uv).x = Along(first.position.x, third.position.x, x, (first.*uv).x, (third.*uv).x);
        (vertex.*uv).y = Along(first.position.y, third.position.y, y, (first.*uv).y, (third.*uv).y);
        vertex.position.x = x;
        vertex.position.y = y;
    }
}

}  // namespace QuadCut
