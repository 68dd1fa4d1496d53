#pragma once

#include <limits>

#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

class TextMesh;

/// Text inside its node's rectangle. Along an axis on which the node has no size, the text is aligned on the pivot
/// and takes the room it needs. Nothing is shaped until it is measured or drawn.
///
/// Characters are counted in code points, without the tags.
class Label : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    Label();
    ~Label() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    /// The text as it is read, without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    int CharacterCount() const;
    /// Shows only the start of the text, each character where it stands in the whole.
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }

    /// The room it takes at full size, broken only where the text says so.
    Vec2 PreferredSize() const;
    /// The height it takes at full size in that width.
    float PreferredHeight(float width) const;
    /// Whether it spills out of its node even when shrunk as far as it may be.
    bool Overflows() const;
    int LineCount() const;
    /// The size after shrinking.
    float FittedSize() const;
    /// Where its letters stand, in the node's space.
    Rect LetterBox() const;

    /// A box without width and one line high, before the character at `index`, in the node's space.
    Rect CaretAt(int index) const;
    /// The index of the caret position nearest to a point of the node's space.
    int CaretIndexAt(Vec2 point) const;

    void Draw(Painter& painter) override;

private:
    struct Cache;

    Cache& Shaped() const;
    Cache& Placed() const;
    void Invalidate();

    std::string text_;
    TextStyle style_;
    int visibleCharacters_ = kAllCharacters;
    mutable std::unique_ptr<Cache> cache_;
    std::unique_ptr<TextMesh> mesh_;
};
