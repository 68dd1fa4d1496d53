#include "engine/text/TextMesh.h"

#include "engine/core/FrameCosts.h"
#include "engine/core/Unicode.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/PendingPictures.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr float kQuarters = 4;
constexpr float kSmallestPixelSize = 4;
constexpr float kLargestPixelSize = 320;

/// `size` and `outline` are in quarters of a pixel. Null for a glyph that the atlas lacks while the frame gathers what
/// it lacks: it is then asked of `pending`.
const AtlasRegion* GlyphRegion(Atlas& atlas, PendingPictures* pending, const ShapedGlyph& glyph, int size,
                               int outline) {
    const AtlasKey key{glyph.face, uint64_t{glyph.id} << 32 | static_cast<uint32_t>(size << 16 | outline)};
    // Asked for already, it is drawn from where it will be, not from an old page that a move leaves it on.
    if (pending && pending->Has(key)) return nullptr;
    if (const AtlasRegion* region = atlas.Find(key)) return region;
    const GlyphRequest request{key, glyph.face, glyph.id, size / kQuarters, outline / kQuarters};
    if (pending) {
        // Counted at the size of its square of the font, since what it covers is known only once rasterised.
        const int side = static_cast<int>(std::ceil(request.size + 2 * request.outline));
        if (pending->Add(request)) atlas.CountRasterised(side * side);
        return nullptr;
    }
    const FrameCosts::Section cost("rasterising glyphs");
    const AtlasRegion& region = AddGlyph(atlas, request);
    atlas.CountRasterised(static_cast<int>(region.box.Width() * region.box.Height()));
    return &region;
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
    const int pixelSize =
        painter.Redrawing() && pixelSize_ > 0
            ? pixelSize_
            : ChoosePixelSize(layout.FontSize() * painter.ToPixels().yAxis.Length() * painter.Growth());
    if (std::exchange(pixelSize_, pixelSize) != pixelSize || atlas_ != &atlas || atlasGeneration_ != atlas.Generation())
        Build(atlas, painter.Gathering(), layout);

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

void TextMesh::Build(Atlas& atlas, PendingPictures* pending, const TextLayout& layout) {
    fills_.clear();
    outlines_.clear();
    const ShapedText& text = layout.Text();
    const TextStyle& style = layout.Style();
    const float unitsPerPixel = layout.FontSize() * kQuarters / pixelSize_;
    const float outlineShare = style.outline > 0 ? std::min(style.outline / style.size, 0.5f) : 0;
    const int outline = static_cast<int>(std::lround(outlineShare * pixelSize_));
    bool whole = true;

    for (int line = 0; line < std::ssize(layout.Lines()); ++line) {
        Vec2 pen = layout.LineOrigin(line);
        for (int index = layout.Lines()[line].begin; index < layout.Lines()[line].end; ++index) {
            const ShapedGlyph& glyph = text.Glyphs()[index];
            const Vec2 at = Vec2{pen.x, 0} + glyph.offset * layout.FontSize();
            pen.x += glyph.advance * layout.FontSize();
            if (Unicode::IsWhiteSpace(text.CharacterOf(index))) continue;

            const auto addQuad = [&](std::vector<Quad>& quads, int grownBy, std::optional<Color> color) {
                const AtlasRegion* region = GlyphRegion(atlas, pending, glyph, pixelSize_, grownBy);
                if (!region) {
                    whole = false;
                    return;
                }
                const Rect box{at + region->box.min * unitsPerPixel, at + region->box.max * unitsPerPixel};
                quads.push_back({region, box, pen.y, glyph.character, color});
            };
            addQuad(fills_, 0, text.Text().colors[glyph.character]);
            if (outline > 0 || style.shadow != Vec2{}) addQuad(outlines_, outline, std::nullopt);
        }
    }
    // Built without the glyphs that are being gathered, it is built again once they are in the atlas.
    atlas_ = whole ? &atlas : nullptr;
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
