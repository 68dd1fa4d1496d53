#pragma once

#include "engine/text/ShapedText.h"

/// Shaped text fitted into a box. A box without width or height sets no limit along that axis.
class TextLayout {
public:
    /// `text` must outlive the layout.
    TextLayout(const ShapedText& text, const TextStyle& style, const Rect& box);

    const ShapedText& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }
    const Rect& Box() const { return box_; }
    const std::vector<TextLine>& Lines() const { return lines_; }

    /// After shrinking.
    float FontSize() const { return size_; }
    Vec2 Extent() const;
    bool Overflows() const;
    /// Where the letters stand: each line's width, and a font size around each line's middle.
    Rect LetterBox() const;
    /// Where the line's baseline starts.
    Vec2 LineOrigin(int line) const;

    Rect CaretAt(int character) const;
    int CaretIndexAt(Vec2 point) const;

private:
    void SetAt(float size);
    float LineStep() const { return size_ * style_.lineHeight; }
    float Top() const;
    int CharacterAt(int glyph) const;

    const ShapedText& text_;
    TextStyle style_;
    Rect box_;
    float size_ = 0;
    std::vector<TextLine> lines_;
};
