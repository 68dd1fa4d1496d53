#include "engine/text/TextMesh.h"

#include "engine/core/FrameCosts.h"
#include "engine/core/Unicode.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr float kQuarters = 4;
constexpr float kSmallestPixelSize = 4;
constexpr float kLargestPixelSize = 320;

/// `size` and `outline` are in quarters of a pixel.
const AtlasRegion& GlyphRegion(Atlas& atlas, const ShapedGlyph& glyph, int size, int outline) {
    const AtlasKey key{glyph.face, uint64_t{glyph.id} << 32 | static_cast<uint32_t>(size << 16 | outline)};
    if (const AtlasRegion* region = atlas.Find(key)) return *region;
    const FrameCosts::Section cost("rasterising glyphs");
    const GlyphBitmap drawn = glyph.face->Rasterise(glyph.id, size / kQuarters, outline / kQuarters);
    atlas.CountRasterised(drawn.bitmap.width * drawn.bitmap.height);
    return atlas.Add(key, drawn.bitmap, drawn.lowerLeft);
}

/// Moves a baseline onto the edge of a pixel, which keeps upright text crisp.
float Snapped(float y, const Transform& toPixels) {
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.y == 0) return y;
    const float pixel = toPixels.origin.y + toPixels.yAxis.y * y;
    return y + (std::round(pixel) - pixel) / toPixels.yAxis.y;
}

}  // namespace

void TextMesh::Draw(Painter& painter, const TextLayout& layout, const Paint& paint, int visibleCharacters) {
    const Vec2 reach = layout.Extent() + Vec2{layout.FontSize(), layout.FontSize()};
    if (!painter.Shows({layout.Box().min - reach, layout.Box().max + reach})) return;

    Atlas& atlas = painter.GetAtlas();
    // A frame drawn again keeps the size chosen for it, which depends on the frames before.
    const int pixelSize = painter.Redrawing() && pixelSize_ > 0
                              ? pixelSize_
                              : ChoosePixelSize(layout.FontSize() * painter.ToPixels().yAxis.Length());
    if (std::exchange(pixelSize_, pixelSize) != pixelSize || atlas_ != &atlas || atlasGeneration_ != atlas.Generation())
        Build(atlas, layout);

    const TextStyle& style = layout.Style();
    const Paint behind{style.outlineColor.WithAlpha(style.outlineColor.a * paint.color.a * paint.color.a), paint.blend};
    if (style.shadow != Vec2{})
        DrawQuads(painter, outlines_, style.shadow * (layout.FontSize() / style.size), behind, visibleCharacters);
    if (style.outline > 0) DrawQuads(painter, outlines_, {}, behind, visibleCharacters);
    DrawQuads(painter, fills_, {}, paint, visibleCharacters);
}

/// Text at rest gets its exact size. Text that is being scaled gets a power of two, or it would fill the atlas.
int TextMesh::ChoosePixelSize(float onScreen) {
    onScreen = std::clamp(onScreen, kSmallestPixelSize, kLargestPixelSize);
    const float last = std::exchange(lastOnScreen_, onScreen);
    if (last == 0 || std::abs(onScreen - last) < 1e-3f) return static_cast<int>(std::lround(onScreen * kQuarters));
    const float ratio = pixelSize_ / kQuarters / onScreen;
    if (ratio > 0.8f && ratio < 2) return pixelSize_;
    return static_cast<int>(std::exp2(std::ceil(std::log2(onScreen))) * kQuarters);
}

void TextMesh::Build(Atlas& atlas, const TextLayout& layout) {
    fills_.clear();
    outlines_.clear();
    const ShapedText& text = layout.Text();
    const TextStyle& style = layout.Style();
    const float unitsPerPixel = layout.FontSize() * kQuarters / pixelSize_;
    const float outlineShare = style.outline > 0 ? std::min(style.outline / style.size, 0.5f) : 0;
    const int outline = static_cast<int>(std::lround(outlineShare * pixelSize_));

    for (int line = 0; line < std::ssize(layout.Lines()); ++line) {
        Vec2 pen = layout.LineOrigin(line);
        for (int index = layout.Lines()[line].begin; index < layout.Lines()[line].end; ++index) {
            const ShapedGlyph& glyph = text.Glyphs()[index];
            const Vec2 at = Vec2{pen.x, 0} + glyph.offset * layout.FontSize();
            pen.x += glyph.advance * layout.FontSize();
            if (Unicode::IsWhiteSpace(text.CharacterOf(index))) continue;

            const auto quad = [&](int grownBy, std::optional<Color> color) {
                const AtlasRegion& region = GlyphRegion(atlas, glyph, pixelSize_, grownBy);
                const Rect box{at + region.box.min * unitsPerPixel, at + region.box.max * unitsPerPixel};
                return Quad{&region, box, pen.y, glyph.character, color};
            };
            fills_.push_back(quad(0, text.Text().colors[glyph.character]));
            if (outline > 0 || style.shadow != Vec2{}) outlines_.push_back(quad(outline, std::nullopt));
        }
    }
    atlas_ = &atlas;
    atlasGeneration_ = atlas.Generation();
}

void TextMesh::DrawQuads(Painter& painter, const std::vector<Quad>& quads, Vec2 offset, const Paint& paint,
                         int visibleCharacters) const {
    std::optional<float> baseline;
    Vec2 shift;
    for (const Quad& quad : quads) {
        if (quad.character >= visibleCharacters) break;
        if (std::exchange(baseline, quad.baseline) != quad.baseline)
            shift = offset + Vec2{0, Snapped(quad.baseline, painter.ToPixels())};
        const Color color = quad.color ? quad.color->WithAlpha(quad.color->a * paint.color.a) : paint.color;
        painter.DrawRegion(*quad.region, {quad.box.min + shift, quad.box.max + shift}, {color, paint.blend});
    }
}
