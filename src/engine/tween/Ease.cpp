/*
 * Bends a progress between 0 and 1 along one of nine curves, and finds a curve by its name. Only
 * the in form of each curve is stored; out and in-out are mirrored from it. Evaluate and ParseEase
 * both convert between a place in the two tables and a value of the enum, so tables and enum must
 * keep the same order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    const auto arc = [t](float centre, float top) {
        const float x = t * 2.75f - centre;
        return x * x + top;
    };
    // Neighbouring parabolas meet at 1: at t = 1 / 2.75 the first gives 1 * 1 and the second 0.5 *
    // 0.5 + 0.75.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

struct Curve {
    const char* name;
    float (*in)(float);
};

constexpr std::array<Curve, 9> kCurves{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); }},
    {"bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};

enum Direction { kIn, kOut, kInOut, kDirectionCount };
constexpr std::array<const char*, kDirectionCount> kDirectionNames{"in-", "out-", "in-out-"};

}  // namespace

float Evaluate(Ease ease, float progress) {
    // Makes the ends exact, since expo by itself gives about 0.001 at 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // OutBack is 20, so its index is 19: curve 19 / 3 = 6, "back", and direction 19 % 3 = 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kCurves.at(index / kDirectionCount).in;
    switch (index % kDirectionCount) {
        case kIn: return in(progress);
        case kOut: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    int index = 0;
    for (const Curve& curve : kCurves) {
        for (const std::string direction : kDirectionNames) {
            // Counted before comparing, as 0 is Linear.
            ++index;
            if (name == direction + curve.name) return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}
