#pragma once

#include <cstdint>

/// The scene's clock. It moves once a frame and is never scaled.
namespace Time {

constexpr float kFixedStep = 0.02f;
/// Sums of frame times miss round figures by a hair; a deadline this close counts as reached.
constexpr double kTolerance = 1e-6;

/// Seconds since the scene was made.
double Now();
/// Seconds since the last frame, capped so that a stall doesn't throw things across the screen.
/// During a fixed step it is `kFixedStep`.
float Delta();
int64_t Frame();

}  // namespace Time
