#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// Text with its tags taken out.
struct StyledText {
    std::u32string characters;
    /// For each character, the colour that a tag gave it.
    std::vector<std::optional<Color>> colors;
};

/// Colour tags in text: `<color=#RRGGBB[AA]>`, `<color=name>`, `<#RRGGBB[AA]>` and `</color>`, and `<lt>` for a "<".
/// Anything else in angle brackets is ordinary text.
namespace Markup {

StyledText Parse(std::string_view text);
/// `text` as it is, tags and all.
StyledText Literal(std::string_view text);

/// Makes words that come from players show as they were typed.
std::string Escape(std::string_view text);

}  // namespace Markup
