/*
 * Turns sorting layers into their names and back through one table, where a name's place is the
 * numeric value of its layer.
 */
#include "engine/render/SortingLayer.h"

#include <array>

#include "engine/core/Log.h"

namespace {

// Must keep the order of the enum, since both lookups cast between place and value: "Default" is
// fourth here and has the value 3. The size follows `Top`, so too few names still compile and
// leave the last places empty.
constexpr std::array<std::string_view, static_cast<size_t>(SortingLayer::Top) + 1> kNames{"Background",
                                                                                          "Ground",
                                                                                          "CharacterDownEffect",
                                                                                          "Default",
                                                                                          "CharacterUpEffect",
                                                                                          "Overlay",
                                                                                          "Ingame",
                                                                                          "HUDDownEffect",
                                                                                          "HUD",
                                                                                          "HUDUpEffect",
                                                                                          "Page",
                                                                                          "Popup",
                                                                                          "Top"};

}  // namespace

std::string_view ToString(SortingLayer layer) {
    // `at` throws for a value past `Top`, such as one cast from a bad number.
    return kNames.at(static_cast<size_t>(layer));
}

SortingLayer SortingLayerNamed(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    // The distance from the start is the layer's value: "Ground" is found at 1. The match is
    // exact, case included.
    if (found != kNames.end()) return static_cast<SortingLayer>(found - kNames.begin());
    if (!name.empty()) Log::Error("There is no sorting layer \"{}\"", name);
    return SortingLayer::Default;
}
