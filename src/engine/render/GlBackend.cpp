#include "engine/render/GlBackend.h"

#include <cmath>

namespace {

/// GL's rasterisers place corners on a grid of 256ths of a pixel.
constexpr int kGridStepsToAPixel = 256;
/// Past this, a float no longer holds each step of the grid; no corner of a quad that shows lies so far out.
constexpr float kFarthestOnGrid = 1 << 14;

/// The nearest whole number to `steps`, halves away from zero, as `std::lround` gives it but without a call into the
/// maths library for every corner of every frame. Exact within `kFarthestOnGrid` pixels, whose steps and the half
/// added to them a double holds to the last digit.
long NearestStep(float steps) {
    const auto whole = static_cast<long>(std::abs(static_cast<double>(steps)) + 0.5);
    return steps < 0 ? -whole : whole;
}

/// The nearest point of the rasteriser's grid that is not the middle of a pixel: from there, `towards` one step.
float StepOnGrid(float value, int towards) {
    if (!(std::abs(value) < kFarthestOnGrid)) return value;
    long steps = NearestStep(value * kGridStepsToAPixel);
    if (((steps % kGridStepsToAPixel) + kGridStepsToAPixel) % kGridStepsToAPixel == kGridStepsToAPixel / 2)
        steps += towards;
    return static_cast<float>(steps) / kGridStepsToAPixel;
}

}  // namespace

/// Puts a corner where the rasteriser places it, and where no pixel's middle lies on a side along an axis through
/// it. A side through a pixel's middle takes the pixel in or leaves it out by the rasteriser's rule for ties, which
/// runs the other way in a texture drawn into the other way up; a corner half a step of the grid from a pixel's
/// middle is rounded onto it or away from it as the float sums of the projection fall, which differ between the
/// window and a texture of another origin. From the middle, a corner moves one step to the left and one down, where
/// the window's own rule puts a side through the middle: so the window looks as before.
Vec2 GlBackend::OnGrid(Vec2 position) {
    return {StepOnGrid(position.x, -1), StepOnGrid(position.y, +1)};
}

GlBackend::GlBackend()
    : RendererBackend([] {
          // In a texture drawn into the other way up, an edge through the middles of a row of pixels takes that row in
          // where the window leaves it out.
          DeviceRules rules;
          rules.slantsAlikeInTextures = false;
          return rules;
      }()) {}
