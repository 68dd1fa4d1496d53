#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

enum class FontRole { Display, Body };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a label looks, apart from its colour. Lengths are in the units of its node.
struct TextStyle {
    FontRole font = FontRole::Display;
    float size = 28;
    /// Text that does not fit its node shrinks, but not below this. Zero means that it never shrinks.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Whether colour tags are obeyed or shown.
    bool markup = true;
    /// From one baseline to the next, in multiples of the size.
    float lineHeight = 1.2f;
    /// The outline and the shadow shrink with the text.
    float outline = 0;
    Color outlineColor = Color::Black();
    /// Where a copy in the outline's colour is drawn behind the text; zero for none.
    Vec2 shadow;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
