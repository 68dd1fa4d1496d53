#pragma once

#include <optional>
#include <string_view>

/// The shape of a motion. After `Linear`, each curve comes as in, out, and in-out.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps progress from 0 to 1 onto the curve. The ends are exact; between them some curves overshoot.
float Evaluate(Ease ease, float progress);

/// Reads "linear", "out-back", "in-out-sine" and so on.
std::optional<Ease> ParseEase(std::string_view name);
