#include "engine/render/SoftwareTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

bool OfOneColour(const Vertex* quad) {
    return std::all_of(quad + 1, quad + kCorners, [&](const Vertex& corner) { return corner.color == quad->color; });
}

/// The device copies a quad as a box of its texture, scaled into the box of the window that it covers, and draws no
/// triangle of it, when its sides run along the axes, it is of one colour, and the side that its two triangles share,
/// from the first corner to the third, runs from the top left to the bottom right. Shared the other way, as the
/// painter's quads share it unless a picture is mirrored, the device finds no box and draws the triangles.
bool CopiedAsBox(const Vertex* quad) {
    const Vec2 diagonal = quad[2].position - quad[0].position;
    const bool downTheLeft = (diagonal.x > 0 && diagonal.y > 0) || (diagonal.x < 0 && diagonal.y < 0);
    return downTheLeft && QuadCut::SidesAlongAxes(quad) && OfOneColour(quad);
}

/// Whether the texture runs across the quad, as a picture's turned a quarter does: along one of its sides, which run
/// along the axes, the texture coordinate of the other axis changes. The device chooses to copy a quad as a box by its
/// corners' places alone, and copies the box that its texture coordinates span, mirrored as they run but unturned.
bool TextureRunsAcross(const Vertex* quad) {
    for (int corner = 0; corner < kCorners; ++corner) {
        const Vertex& from = quad[corner];
        const Vertex& to = quad[(corner + 1) % kCorners];
        if (from.position.y == to.position.y && from.uv.y != to.uv.y) return true;
        if (from.position.x == to.position.x && from.uv.x != to.uv.x) return true;
    }
    return false;
}

/// How many tiles a side of that length takes.
int TilesAlong(Vec2 side) {
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(side.SqrLength()) / SoftwareTiles::kLargestSide)));
}

/// The one map of a triangle from the window to its texture and colours, as the device draws it.
class Mapping {
public:
    Mapping(const Vertex& origin, const Vertex& first, const Vertex& second)
        : origin_(origin), first_(first), second_(second) {}

    /// The point at `share` of the way along the first side and `other` along the second.
    Vertex At(float share, float other) const {
        const auto channel = [&](uint8_t Pixel::*of) {
            const float value = static_cast<float>(origin_.color.*of) +
                                static_cast<float>(first_.color.*of - origin_.color.*of) * share +
                                static_cast<float>(second_.color.*of - origin_.color.*of) * other;
            return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        };
        const auto along = [&](Vec2 Vertex::*of) {
            return origin_.*of + (first_.*of - origin_.*of) * share + (second_.*of - origin_.*of) * other;
        };
        return {along(&Vertex::position),
                {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
                along(&Vertex::uv)};
    }

private:
    Vertex origin_;
    Vertex first_;
    Vertex second_;
};

/// Cuts a parallelogram into `across` by `down` tiles. Each corner inside is worked out once, so that neighbouring
/// tiles meet exactly and no pixel is drawn twice.
void CutParallelogram(const Vertex* quad, int across, int down, std::vector<Vertex>& tiles) {
    std::vector<Vertex> grid;
    grid.reserve(static_cast<size_t>((across + 1) * (down + 1)));
    for (int row = 0; row <= down; ++row) {
        for (int column = 0; column <= across; ++column) {
            const float share = static_cast<float>(column) / across;
            const float other = static_cast<float>(row) / down;
            grid.push_back(Between(Between(quad[0], quad[1], share), Between(quad[3], quad[2], share), other));
        }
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

/// Cuts the triangle `a`, `b`, `c` into `cuts` by `cuts` smaller ones, each sent as a quad whose last corner is its
/// third again, so that it draws one triangle. Points on the sides are worked out from the side alone, so that the
/// two triangles of a quad agree along the side they share.
void CutTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int cuts, std::vector<Vertex>& tiles) {
    const Mapping mapping(a, b, c);
    const auto point = [&](int i, int j) {
        const float n = static_cast<float>(cuts);
        if (i == 0) return Between(a, c, static_cast<float>(j) / n);
        if (j == 0) return Between(a, b, static_cast<float>(i) / n);
        if (i + j == cuts) return Between(b, c, static_cast<float>(j) / n);
        return mapping.At(static_cast<float>(i) / n, static_cast<float>(j) / n);
    };
    const auto add = [&](const Vertex& p, const Vertex& q, const Vertex& r) {
        for (const Vertex* corner : {&p, &q, &r, &r}) tiles.push_back(*corner);
    };
    for (int j = 0; j < cuts; ++j) {
        for (int i = 0; i + j < cuts; ++i) {
            add(point(i, j), point(i + 1, j), point(i, j + 1));
            if (i + j + 1 < cuts) add(point(i + 1, j), point(i + 1, j + 1), point(i, j + 1));
        }
    }
}

/// The corners of the two triangles that the device draws of a quad.
using Triangle = std::array<int, 3>;
constexpr Triangle kFirstTriangle{0, 1, 2};
constexpr Triangle kSecondTriangle{0, 2, 3};

/// The whole texel that the device takes a texture coordinate for, as it works it out.
int TexelOf(float coordinate, float size) {
    return static_cast<int>(coordinate * size);
}

/// A coordinate that the device takes for `texel`, however its product rounds.
float CoordinateOf(int texel, float size) {
    constexpr float kMiddle = 0.5f;
    return (static_cast<float>(texel) + kMiddle) / size;
}

/// The corners of a quad that the device takes a texel off, along each axis of the texture.
struct Farthest {
    std::array<bool, kCorners> x{};
    std::array<bool, kCorners> y{};

    bool SameAt(const Farthest& other, int corner) const {
        return x[corner] == other.x[corner] && y[corner] == other.y[corner];
    }
    Farthest With(const Farthest& other) const {
        Farthest both;
        for (int corner = 0; corner < kCorners; ++corner) {
            both.x[corner] = x[corner] || other.x[corner];
            both.y[corner] = y[corner] || other.y[corner];
        }
        return both;
    }
};

std::array<bool, kCorners> FarthestAlong(const Vertex* quad, const Triangle& triangle, float Vec2::*axis, float size) {
    int least = std::numeric_limits<int>::max();
    int most = std::numeric_limits<int>::min();
    for (const int corner : triangle) {
        least = std::min(least, TexelOf(quad[corner].uv.*axis, size));
        most = std::max(most, TexelOf(quad[corner].uv.*axis, size));
    }
    std::array<bool, kCorners> farthest{};
    // A triangle within one column of texels loses none.
    if (most == least) return farthest;
    for (const int corner : triangle) farthest[corner] = TexelOf(quad[corner].uv.*axis, size) == most;
    return farthest;
}

Farthest FarthestOf(const Vertex* quad, const Triangle& triangle, Vec2 size) {
    return {FarthestAlong(quad, triangle, &Vec2::x, size.x), FarthestAlong(quad, triangle, &Vec2::y, size.y)};
}

/// SDL refuses a whole call that has a texture coordinate past the texture's far edge, so a corner in the last texel
/// is moved onto that edge: the device takes it for the texel beyond, and then takes that one off.
void GiveBackAlong(Vertex& corner, bool farthest, float Vec2::*axis, float size) {
    constexpr float kFarEdge = 1;
    const int texel = TexelOf(corner.uv.*axis, size);
    if (farthest && static_cast<float>(texel) < size)
        corner.uv.*axis = std::min(CoordinateOf(texel + 1, size), kFarEdge);
}

/// Appends the quad of `corners`, each moved on by a texel along the axes where `farthest` says it loses one.
void AppendGivenBack(const Vertex* quad, const std::array<int, kCorners>& corners, const Farthest& farthest, Vec2 size,
                     std::vector<Vertex>& to) {
    for (const int corner : corners) {
        Vertex& given = to.emplace_back(quad[corner]);
        GiveBackAlong(given, farthest.x[corner], &Vec2::x, size.x);
        GiveBackAlong(given, farthest.y[corner], &Vec2::y, size.y);
    }
}

}  // namespace

void SoftwareTiles::GiveBackFarTexels(std::vector<Vertex>& quads, Vec2 size) {
    constexpr std::array<int, kCorners> kRound{0, 1, 2, 3};
    std::vector<Vertex> given;
    given.reserve(quads.size());
    for (size_t first = 0; first + kCorners <= quads.size(); first += kCorners) {
        const Vertex* quad = &quads[first];
        // The same quad walked from its next corner, whose triangles share its other diagonal.
        std::array<Vertex, kCorners> walkedOn;
        if (CopiedAsBox(quad)) {
            if (!TextureRunsAcross(quad)) {
                given.insert(given.end(), quad, quad + kCorners);
                continue;
            }
            // One map takes the window to the texture all over an upright quad, so its triangles draw the same
            // picture whichever diagonal they share.
            std::rotate_copy(quad, quad + 1, quad + kCorners, walkedOn.begin());
            quad = walkedOn.data();
        }
        const Farthest ofFirst = FarthestOf(quad, kFirstTriangle, size);
        // A single triangle, its last corner repeated, which leaves the other triangle no area.
        if (quad[3] == quad[2]) {
            Farthest alone = ofFirst;
            alone.x[3] = alone.x[2];
            alone.y[3] = alone.y[2];
            AppendGivenBack(quad, kRound, alone, size, given);
            continue;
        }
        const Farthest ofSecond = FarthestOf(quad, kSecondTriangle, size);
        // The triangles share the first corner and the third: each of the others lies in one of them alone.
        if (ofFirst.SameAt(ofSecond, 0) && ofFirst.SameAt(ofSecond, 2)) {
            AppendGivenBack(quad, kRound, ofFirst.With(ofSecond), size, given);
            continue;
        }
        AppendGivenBack(quad, {0, 1, 2, 2}, ofFirst, size, given);
        AppendGivenBack(quad, {0, 2, 3, 3}, ofSecond, size, given);
    }
    quads.swap(given);
}

void SoftwareTiles::Cut(std::span<const Vertex> quads, std::vector<Vertex>& tiles) {
    for (size_t first = 0; first + kCorners <= quads.size(); first += kCorners) {
        const Vertex* quad = &quads[first];
        const int across = TilesAlong(quad[1].position - quad[0].position);
        const int down = TilesAlong(quad[3].position - quad[0].position);
        if (IsParallelogram(quad)) {
            if (across == 1 && down == 1)
                tiles.insert(tiles.end(), quad, quad + kCorners);
            else
                CutParallelogram(quad, across, down, tiles);
            continue;
        }
        // The device draws the two triangles of the quad, each by a map of its own.
        int cuts = std::max(across, down);
        for (const auto& [from, to] : {std::pair{1, 2}, {2, 3}, {0, 2}})
            cuts = std::max(cuts, TilesAlong(quad[to].position - quad[from].position));
        if (cuts == 1) {
            tiles.insert(tiles.end(), quad, quad + kCorners);
            continue;
        }
        CutTriangle(quad[0], quad[1], quad[2], cuts, tiles);
        CutTriangle(quad[0], quad[3], quad[2], cuts, tiles);
    }
}
