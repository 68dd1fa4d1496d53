#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

/// A point or a direction; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Degrees counter-clockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / kDegreesToRadians; }
    /// The same direction with length 1; zero when there is no direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }

    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
    }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Not clamped: `t` outside 0 to 1 extrapolates.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// The point at most `step` from `from` on the way to `to`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

/// An axis-aligned box, from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Encloses(const Rect& other) const {
        return other.min.x >= min.x && other.max.x <= max.x && other.min.y >= min.y && other.max.y <= max.y;
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
};

/// An affine map: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 x = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }

    constexpr Vec2 ApplyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }

    /// The smallest box that holds the mapped `box`.
    constexpr Rect Apply(const Rect& box) const {
        const Vec2 first = Apply(box.min);
        return Rect{first, first}
            .Including(Apply(box.max))
            .Including(Apply(Vec2{box.min.x, box.max.y}))
            .Including(Apply(Vec2{box.max.x, box.min.y}));
    }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }

    /// A map that was scaled to nothing has no inverse; it is then treated as a plain move.
    constexpr Transform Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {.origin = -origin};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }
};
