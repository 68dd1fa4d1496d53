#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

class LayoutElement;

/// The named colours and styles of assets/theme/.
namespace Theme {

/// The colour called `name`, or written "#RRGGBB[AA]".
std::optional<Color> FindColor(std::string_view name);
/// The same, but an unknown name is a logged error that gives white.
Color GetColor(std::string_view name);

/// The attributes that the style `name` gives to `tag`, or null. The empty name stands for the tag's defaults.
const LayoutElement* FindStyle(std::string_view tag, std::string_view name);

}  // namespace Theme
