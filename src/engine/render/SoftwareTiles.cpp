#include "engine/render/SoftwareTiles.h"

#include <cmath>

#include "engine/render/QuadCut.h"

namespace {

constexpr int kCorners = QuadCut::kCorners;
/// How far the corners of a drawn parallelogram may lie from a true one, in pixels: the rounding of its transform.
constexpr float kParallelTolerance = 1.f / 64;

uint8_t Between(uint8_t from, uint8_t to, float share) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * share));
}

/// From `from` at 0 to `to` at 1, each exactly, so that the tiles of a quad keep its edges as they were.
Vertex Between(const Vertex& from, const Vertex& to, float share) {
    if (share == 0) return from;
    if (share == 1) return to;
    const Pixel& a = from.color;
    const Pixel& b = to.color;
    return {from.position + (to.position - from.position) * share,
            {Between(a.r, b.r, share), Between(a.g, b.g, share), Between(a.b, b.b, share), Between(a.a, b.a, share)},
            from.uv + (to.uv - from.uv) * share};
}

bool IsParallelogram(const Vertex* quad) {
    const Vec2 gap = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
    return std::abs(gap.x) <= kParallelTolerance && std::abs(gap.y) <= kParallelTolerance;
}

/// How many tiles a side of that length takes.
int TilesAlong(Vec2 side) {
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(side.SqrLength()) / SoftwareTiles::kLargestSide)));
}

/// The point of the quad at `across` of the way along its first side and `down` of the way along its last.
Vertex At(const Vertex* quad, float across, float down) {
    return Between(Between(quad[0], quad[1], across), Between(quad[3], quad[2], across), down);
}

}  // namespace

void SoftwareTiles::Cut(std::span<const Vertex> quads, std::vector<Vertex>& tiles) {
    for (size_t first = 0; first + kCorners <= quads.size(); first += kCorners) {
        const Vertex* quad = &quads[first];
        const int across = TilesAlong(quad[1].position - quad[0].position);
        const int down = TilesAlong(quad[3].position - quad[0].position);
        if ((across == 1 && down == 1) || !IsParallelogram(quad)) {
            tiles.insert(tiles.end(), quad, quad + kCorners);
            continue;
        }
        // Each corner inside is worked out once, so that neighbouring tiles meet exactly and no pixel is drawn twice.
        std::vector<Vertex> grid;
        grid.reserve(static_cast<size_t>((across + 1) * (down + 1)));
        for (int row = 0; row <= down; ++row) {
            for (int column = 0; column <= across; ++column)
                grid.push_back(At(quad, static_cast<float>(column) / across, static_cast<float>(row) / down));
        }
        const auto corner = [&](int column, int row) { return grid[static_cast<size_t>(row * (across + 1) + column)]; };
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                for (const auto& [x, y] :
                     {std::pair{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}})
                    tiles.push_back(corner(x, y));
            }
        }
    }
}
