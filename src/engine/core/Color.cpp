#include "engine/core/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return hasAlpha ? Rgb(digits >> 8, (digits & 0xFF) / 255.f) : Rgb(digits);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
