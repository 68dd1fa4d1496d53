#pragma once

#include <cstdint>
#include <string_view>

/// Back to front. The world is drawn before the UI, whatever the layers of either.
enum class SortingLayer : uint8_t {
    Background,
    Ground,
    CharacterDownEffect,
    Default,
    CharacterUpEffect,
    Overlay,
    Ingame,
    HUDDownEffect,
    HUD,
    HUDUpEffect,
    Page,
    Popup,
    Top,
};

std::string_view ToString(SortingLayer layer);
/// An empty name gives `Default`; so does an unknown one, which is also a logged error.
SortingLayer SortingLayerNamed(std::string_view name);

/// The layer's bit in a camera's culling mask.
constexpr uint32_t MaskOf(SortingLayer layer) {
    return 1u << static_cast<int>(layer);
}
