/*
 * Breaks shaped text to a box's width, shrinks it until it fits, and answers where lines and
 * carets stand. The constructor does the fitting; the rest is computed from the size and lines it
 * settled on. Glyph widths are in multiples of the font size, so they are multiplied by `size_`
 * wherever a position is wanted. The y axis points up, and each line lies one `LineStep` below the
 * one before.
 */
#include "engine/text/TextLayout.h"

#include <limits>
#include <optional>

namespace {

/// Capitals and digits are centred on their line.
constexpr float kCapHeight = 0.72f;
constexpr float kShrinkFactor = 0.96f;
constexpr float kSmallestSize = 1e-3f;
constexpr float kSlack = 0.01f;

/// The share of the spare room that comes before the text.
template <class Align>
float Share(Align align) {
    // An align value of 1 gives 0.5, half the room on each side.
    return static_cast<int>(align) / 2.f;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, const Rect& box)
    : text_(text), style_(style), box_(box) {
    SetAt(std::max(kSmallestSize, style.size));
    const auto splitsWord = [this] {
        return std::any_of(lines_.begin(), lines_.end(), [](const TextLine& line) { return line.splitsWord; });
    };
    // Each step wraps anew, as a smaller font gets more into a line. From 30 with a `minSize` of
    // 28 the sizes are 28.8 and then 28, where it stops even if the text still spills out.
    while (style.minSize > 0 && size_ > style.minSize && (Overflows() || splitsWord()))
        SetAt(std::max(size_ * kShrinkFactor, style.minSize));
}

Vec2 TextLayout::Extent() const {
    float widest = 0;
    for (const TextLine& line : lines_) widest = std::max(widest, line.width);
    return {widest * size_, LineStep() * lines_.size()};
}

// With a size of 20 and a line step of 24, two lines need a height of 44, not 48.
bool TextLayout::Overflows() const {
    // The gap above the first line and below the last may stick out.
    const Vec2 needed = Extent() - Vec2{0, std::max(LineStep() - size_, 0.f)};
    const auto exceeds = [this](float length, float room) { return room > 0 && length > room + kSlack * size_; };
    return exceeds(needed.x, box_.Width()) || exceeds(needed.y, box_.Height());
}

Rect TextLayout::LetterBox() const {
    std::optional<Rect> letters;
    for (int line = 0; line < std::ssize(lines_); ++line) {
        const Vec2 origin = LineOrigin(line);
        const float middle = origin.y + kCapHeight / 2 * size_;
        const Rect box{{origin.x, middle - size_ / 2}, {origin.x + lines_[line].width * size_, middle + size_ / 2}};
        letters = letters ? letters->Including(box.min).Including(box.max) : box;
    }
    return letters.value_or(Rect{box_.Center(), box_.Center()});
}

Vec2 TextLayout::LineOrigin(int line) const {
    return {box_.min.x + (box_.Width() - lines_[line].width * size_) * Share(style_.align),
            Top() - (line + 0.5f) * LineStep() - kCapHeight / 2 * size_};
}

Rect TextLayout::CaretAt(int character) const {
    // Finds the last line that starts at or before `character`, so an index at a wrap belongs to
    // the line it begins.
    int line = static_cast<int>(lines_.size()) - 1;
    while (line > 0 && CharacterAt(lines_[line].begin) > character) --line;
    float x = LineOrigin(line).x;
    for (int glyph = lines_[line].begin; glyph < lines_[line].end && CharacterAt(glyph) < character; ++glyph)
        x += text_.Glyphs()[glyph].advance * size_;
    const float top = Top() - line * LineStep();
    return {{x, top - LineStep()}, {x, top}};
}

int TextLayout::CaretIndexAt(Vec2 point) const {
    int line = 0;
    while (line + 1 < static_cast<int>(lines_.size()) && point.y < Top() - (line + 1) * LineStep()) ++line;
    float x = LineOrigin(line).x;
    for (int glyph = lines_[line].begin; glyph < lines_[line].end; ++glyph) {
        const float advance = text_.Glyphs()[glyph].advance * size_;
        // The left half of a glyph means before it, the right half after. Glyphs without advance,
        // such as many combining marks, offer no position of their own.
        if (advance > 0 && point.x < x + advance / 2) return CharacterAt(glyph);
        x += advance;
    }
    return CharacterAt(lines_[line].end);
}

void TextLayout::SetAt(float size) {
    size_ = size;
    const bool wraps = style_.wrap && box_.Width() > 0;
    lines_ = text_.BreakIntoLines(wraps ? box_.Width() / size : std::numeric_limits<float>::infinity());
}

float TextLayout::Top() const {
    return box_.max.y - (box_.Height() - LineStep() * lines_.size()) * Share(style_.verticalAlign);
}

int TextLayout::CharacterAt(int glyph) const {
    const auto& glyphs = text_.Glyphs();
    // A line's `end` can be one past the last glyph, which stands for the end of the text.
    return glyph < std::ssize(glyphs) ? glyphs[glyph].character : static_cast<int>(text_.Text().characters.size());
}
