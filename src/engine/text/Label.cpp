/*
 * Keeps a label's text and style and works out the rest on demand, in two stages: `Shaped` turns
 * the text into glyphs, and `Placed` fits them into the node's rectangle. The preferred sizes need
 * only the first stage, so they do not depend on the rectangle; drawing, carets and fitted
 * measures go through the second. Changing the text or style drops both.
 */
#include "engine/text/Label.h"

#include "engine/core/Unicode.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

// `layout` refers to `text`, so the two share one heap object that is replaced as a whole.
struct Label::Cache {
    ShapedText text;
    int fontRevision;
    std::optional<TextLayout> layout;
};

namespace {

StyledText Read(std::string_view text, const TextStyle& style) {
    return style.markup ? Markup::Parse(text) : Markup::Literal(text);
}

Vec2 FullSizeExtent(const ShapedText& text, TextStyle style, float width) {
    // Zero turns shrinking off, in this copy of the style only. A `width` of 0 turns wrapping off
    // too.
    style.minSize = 0;
    return TextLayout(text, style, {{}, {width, 0}}).Extent();
}

}  // namespace

Label::Label() : mesh_(std::make_unique<TextMesh>()) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

std::string Label::PlainText() const {
    return Unicode::Encode(Read(text_, style_).characters);
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Invalidate();
}

int Label::CharacterCount() const {
    return static_cast<int>(Read(text_, style_).characters.size());
}

Vec2 Label::PreferredSize() const {
    return FullSizeExtent(Shaped().text, style_, 0);
}

float Label::PreferredHeight(float width) const {
    return FullSizeExtent(Shaped().text, style_, width).y;
}

bool Label::Overflows() const {
    // An empty text still lays out as one line, which could be too tall for a low node.
    return !text_.empty() && Placed().layout->Overflows();
}

int Label::LineCount() const {
    return static_cast<int>(Placed().layout->Lines().size());
}

float Label::FittedSize() const {
    return Placed().layout->FontSize();
}

Rect Label::LetterBox() const {
    return Placed().layout->LetterBox();
}

Rect Label::CaretAt(int index) const {
    return Placed().layout->CaretAt(index);
}

int Label::CaretIndexAt(Vec2 point) const {
    return Placed().layout->CaretIndexAt(point);
}

void Label::Draw(Painter& painter) {
    if (!text_.empty()) mesh_->Draw(painter, *Placed().layout, GetPaint(), visibleCharacters_);
}

Label::Cache& Label::Shaped() const {
    const int revision = Fonts::Current().Revision();
    if (!cache_ || cache_->fontRevision != revision)
        cache_.reset(new Cache{ShapedText(Read(text_, style_), style_.font), revision});
    return *cache_;
}

Label::Cache& Label::Placed() const {
    Cache& cache = Shaped();
    const Rect box = GetNode().LocalRect();
    if (!cache.layout || cache.layout->Box() != box) {
        cache.layout.emplace(cache.text, style_, box);
        // `TextMesh::Draw` rebuilds its quads for a new pixel size or atlas, not for a new layout,
        // so it has to be told.
        mesh_->Discard();
    }
    return cache;
}

void Label::Invalidate() {
    cache_.reset();
    GetNode().BumpLayoutRevision();
}
