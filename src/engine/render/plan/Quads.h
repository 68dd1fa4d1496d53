#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"

/// A texture of the graphics device. The planner only tells one from another; the backends draw with it.
struct SDL_Texture;

struct Vertex {
    /// In window pixels, y down.
    Vec2 position;
    Pixel color;
    Vec2 uv;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// The whole pixel nearest to `value`, halves away from zero.
inline int NearestPixel(float value) {
    return static_cast<int>(std::lround(value));
}

/// `box` moved by `by`.
constexpr Rect Moved(const Rect& box, Vec2 by) {
    return {box.min + by, box.max + by};
}

/// What a quad is drawn with.
struct QuadKind {
    SDL_Texture* texture;
    BlendMode blend;
    Rect clip;

    friend bool operator==(const QuadKind&, const QuadKind&) = default;
};

/// A quad as it was drawn, to tell whether the next frame draws the same.
struct DrawnQuad {
    QuadKind kind;
    std::array<Vertex, 4> corners;

    friend bool operator==(const DrawnQuad&, const DrawnQuad&) = default;
};

/// What a quad does to what lies under it.
enum class Cover : uint8_t {
    /// Lets some of it show.
    Partly,
    /// Hides it: an upright rectangle that is opaque all over.
    Wholly,
    /// Hides it under one solid colour.
    Plainly,
};

/// A quad of the frame as the planner weighs it; its corners are kept apart, four to a quad.
struct PlacedQuad {
    QuadKind kind;
    /// The whole pixels it may touch: its bounds within its clip.
    Rect reach;
    Cover cover;
};
