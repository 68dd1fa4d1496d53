/*
 * Turns text into one row of glyphs and cuts that row into lines. The constructor splits the text
 * into runs of one face and has them shaped in turn, so the runs stay in text order.
 * `BreakIntoLines` then repeats `NextLine` from where the last line ended.
 */
#include "engine/text/ShapedText.h"

#include <unicode/uchar.h>

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

namespace {

/// A line that was measured and given exactly that much room must fit, whatever the rounding.
constexpr float kSlack = 1e-3f;
/// Wider than the Latin face's own space, which outlines would close up.
constexpr float kSpaceWidth = 0.26f;

bool IsControl(char32_t character) {
    return u_charType(character) == U_CONTROL_CHAR;
}

bool IsMark(char32_t character) {
    return U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK);
}

}  // namespace

ShapedText::ShapedText(StyledText text, FontRole role) : text_(std::move(text)) {
    const Fonts& fonts = Fonts::Current();
    // Only this copy is altered, character for character, so indices fit both. `text_` keeps its
    // newlines and zeros for line breaking.
    std::u32string shown = text_.characters;
    std::replace_if(shown.begin(), shown.end(), IsControl, U' ');
    // The Latin face's zero is slashed and passes for an eight in small numbers; its O has a digit's shape.
    std::replace(shown.begin(), shown.end(), U'0', U'O');

    FontFace* face = nullptr;
    int runStart = 0;
    const int length = static_cast<int>(shown.size());
    for (int index = 0; index < length; ++index) {
        // A mark stays in the run of its base when that face has it, since glyphs shaped in
        // different runs cannot be positioned against each other.
        if (face && IsMark(shown[index]) && face->Has(shown[index])) continue;
        FontFace* wanted = &fonts.FaceFor(shown[index], role);
        if (wanted == face) continue;
        if (face) face->Shape(shown, runStart, index, glyphs_);
        face = wanted;
        runStart = index;
    }
    if (face) face->Shape(shown, runStart, length, glyphs_);

    for (ShapedGlyph& glyph : glyphs_) {
        if (shown[glyph.character] == U' ' && glyph.advance > 0) glyph.advance = kSpaceWidth;
    }
}

std::vector<TextLine> ShapedText::BreakIntoLines(float maxWidth) const {
    const int count = static_cast<int>(glyphs_.size());
    std::vector<TextLine> lines{NextLine(0, maxWidth)};
    // The newline belongs to no line. After a final one, an empty last line follows.
    for (int end = lines.back().end; end < count; end = lines.back().end)
        lines.push_back(NextLine(CharacterOf(end) == U'\n' ? end + 1 : end, maxWidth));
    return lines;
}

TextLine ShapedText::NextLine(int begin, float maxWidth) const {
    float width = 0;
    int end = begin;
    for (; end < static_cast<int>(glyphs_.size()) && CharacterOf(end) != U'\n'; ++end) {
        width += glyphs_[end].advance;
        // Spaces may hang over the edge, the first glyph is taken however wide so that the line
        // advances, and a cluster is not cut. With a limit of 1.5, letters of 0.5 and spaces of
        // 0.26, "ab cd" reaches 1.76 at "c", which may start a line, so the first line is "ab "
        // with a width of 1.0.
        if (width <= maxWidth + kSlack || CharacterOf(end) == U' ' || end == begin || !StartsCluster(end)) continue;
        int wordStart = end;
        while (wordStart > begin && !MayStartLine(wordStart)) --wordStart;
        if (wordStart == begin) return {begin, end, InkWidth(begin, end), true};
        return {begin, wordStart, InkWidth(begin, wordStart)};
    }
    return {begin, end, width > maxWidth + kSlack ? InkWidth(begin, end) : width};
}

bool ShapedText::MayStartLine(int glyph) const {
    if (breaks_.empty()) breaks_ = FindLineBreaks(text_.characters);
    return StartsCluster(glyph) && breaks_[glyphs_[glyph].character];
}

float ShapedText::InkWidth(int begin, int end) const {
    while (end > begin && CharacterOf(end - 1) == U' ') --end;
    float width = 0;
    for (int glyph = begin; glyph < end; ++glyph) width += glyphs_[glyph].advance;
    return width;
}
