#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

/// A stretch of glyphs that is set as one line.
struct TextLine {
    int begin = 0;
    int end = 0;
    /// Without the spaces at which it was wrapped.
    float width = 0;
    /// It ends inside a word that is longer than a line.
    bool splitsWord = false;
};

/// Text as a row of glyphs. Lengths are in multiples of the font size, so one shaping serves every size.
class ShapedText {
public:
    ShapedText(StyledText text, FontRole role);

    const StyledText& Text() const { return text_; }
    const std::vector<ShapedGlyph>& Glyphs() const { return glyphs_; }
    char32_t CharacterOf(int glyph) const { return text_.characters[glyphs_[glyph].character]; }

    /// Always at least one line.
    std::vector<TextLine> BreakIntoLines(float maxWidth) const;

private:
    TextLine NextLine(int begin, float maxWidth) const;
    bool StartsCluster(int glyph) const { return glyphs_[glyph].character != glyphs_[glyph - 1].character; }
    bool MayStartLine(int glyph) const;
    float InkWidth(int begin, int end) const;

    StyledText text_;
    std::vector<ShapedGlyph> glyphs_;
    /// Found when a line first turns out too long.
    mutable std::vector<bool> breaks_;
};
