#pragma once

#include <span>
#include <vector>

#include "engine/render/plan/Quads.h"

/// Puts quads into as few draw calls as their kinds allow without changing a pixel: a quad joins an earlier call of
/// its kind when it overlaps nothing drawn in between.
namespace DrawCalls {

/// The most quads that one call hands over.
inline constexpr int kQuadsPerCall = 4096;

struct Call {
    QuadKind kind;
    /// Places in the frame's quads.
    std::vector<int> quads;
    /// What its quads reach, together.
    Rect reach;
};

/// The calls that draw `shown`, places in `quads`, as if each had been drawn in turn.
std::vector<Call> Group(std::span<const int> shown, std::span<const PlacedQuad> quads);

}  // namespace DrawCalls
