/*
 * Turns sprites into textured quads for the batcher. SetView comes first, then Begin for a node,
 * which combines its transform with the view, and then the drawing calls, with boxes in the node's
 * space. Those that draw a sprite test the clip before RegionFor picks a bitmap size and finds,
 * makes or asks for the picture, so a box out of view costs no rasterising. Emit then trims the
 * box and adds the quad, while DrawSector writes its quads itself. A picture still to come is the
 * region kPending, of which both draw nothing.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/PendingPictures.h"
#include "engine/render/SpriteSource.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr Pixel kWhite{255, 255, 255, 255};

/// Sprites are rasterised at a ladder of sizes, two steps to a doubling, so that scaling one needs few bitmaps.
constexpr int kLargestStep = 16;
constexpr int kLargestSoftStep = 2;
// A step scales by 2^(step / 2), so the ladder runs from 1/32 of the native size to 256 times it,
// and soft sources stop at twice.
constexpr int kSmallestStep = -10;
/// Two axes this close share the larger step.
constexpr int kSharedSteps = 2;
constexpr float kMaxTiles = 16384;

/// The smallest step that is not noticeably blurred by a magnification whose square is given.
int StepFor(float squaredScale) {
    constexpr float kTolerance = 0.9f;
    int exponent = 0;
    // frexp gives the smallest exponent whose power of two exceeds its argument. At scale 1 the
    // argument is 0.9, so step 0; at 1.1 it is 1.089, so step 1, a bitmap 1.41 times the native
    // size.
    std::frexp(squaredScale * kTolerance, &exponent);
    // Zero would get exponent 0, the native size, and NaN has no useful one, so both take the
    // smallest step.
    return squaredScale > 0 ? std::clamp(exponent, kSmallestStep, kLargestStep) : kSmallestStep;
}

int PixelsAt(int step, float length) {
    return static_cast<int>(std::clamp(std::round(length * std::exp2(step / 2.f)), 1.f, float{Atlas::kMaxSide}));
}

/// Stands for a picture that is still to be rasterised: nothing is drawn of it.
const AtlasRegion kPending;

uint8_t ToByte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
}

Pixel ToPixel(Color color, float alpha, bool grey) {
    if (grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

Vec2 PointIn(const Rect& box, Vec2 fraction) {
    return box.min + box.Size() * fraction;
}

Vec2 UvAt(const AtlasRegion& region, Vec2 fraction) {
    return PointIn({region.lowerLeft, region.upperRight}, fraction);
}

Vec2 Ratio(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// Narrows `box`, and the `part` of the picture that it shows, to what lies inside `kept`: false when nothing does.
/// Edges that are not moved keep their exact values.
bool Narrow(Rect& box, Rect& part, const Rect& kept) {
    const Rect inside = box.Intersection(kept);
    if (inside.IsEmpty()) return false;
    const Vec2 scale = Ratio(part.Size(), box.Size());
    // Reads the old `box`, so it must come before the box changes. A box from 0 to 100 showing 0
    // to 1, kept from 25 on, then shows 0.25 to 1; an edge that stays has exactly 0 added or taken
    // off.
    part = {part.min + (inside.min - box.min) * scale, part.max - (box.max - inside.max) * scale};
    box = inside;
    return true;
}

/// The box that would show `shown` of the picture, when `box` shows `part` of it.
Rect BoxShowing(const Rect& shown, const Rect& box, const Rect& part) {
    // The result may be larger than `box`: if 0 to 100 shows 0 to 0.5, then 0.1 to 0.9 spans 20 to
    // 180.
    const Vec2 scale = Ratio(box.Size(), part.Size());
    return {box.min + (shown.min - part.min) * scale, box.min + (shown.max - part.min) * scale};
}

/// Whether the transform keeps boxes upright, and of some size.
bool IsUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x != 0 && transform.yAxis.y != 0;
}

/// Where a ray from the centre of the unit square, `degrees` clockwise from the top, leaves it.
Vec2 SquareEdgeAt(float degrees) {
    const Vec2 direction = Vec2::FromAngle(90 - degrees);
    // Dividing by the longer component stretches the ray to the square's side: at 45 degrees it
    // ends on the corner (1, 1).
    return Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Painter::Draw(Sprite sprite, const Rect& box, const Paint& paint) {
    if (Shows(box)) Emit(RegionFor(sprite, box.Size(), paint), box, kWhole, paint);
}

void Painter::Draw(Sprite sprite, const Rect& box, const Transform& placement, const Paint& paint) {
    const Transform outer = std::exchange(toPixels_, toPixels_ * placement);
    Draw(sprite, box, paint);
    toPixels_ = outer;
}

void Painter::DrawPosed(Sprite sprite, const Rect& box, const Transform& pose, float restingScale, const Paint& paint) {
    if (!Shows(pose.Apply(box))) return;
    // The bitmap size is chosen before the pose is applied, from the box at `restingScale`, so a
    // pose that stretches the sprite from frame to frame does not move it from one bitmap to
    // another.
    const AtlasRegion& region = RegionFor(sprite, box.Size() * restingScale, paint);
    const Transform outer = std::exchange(toPixels_, toPixels_ * pose);
    Emit(region, box, kWhole, paint);
    toPixels_ = outer;
}

void Painter::AskFor(Sprite sprite, Vec2 drawnSize, const Paint& paint) {
    if (!ahead_) return;
    // Zero alpha makes RegionFor treat the picture as unseen: one that is not in the atlas is
    // asked of `ahead_` and not rasterised now. Without `ahead_` it would be rasterised or queued
    // like any other, hence the return above.
    const Paint unseen{paint.color.WithAlpha(0), paint.blend, paint.form};
    RegionFor(sprite, drawnSize, unseen);
}

void Painter::DrawPart(Sprite sprite, const Rect& box, const Rect& part, const Paint& paint) {
    const Rect shown{PointIn(box, part.min), PointIn(box, part.max)};
    if (Shows(shown)) Emit(RegionFor(sprite, box.Size(), paint), shown, part, paint);
}

void Painter::DrawSliced(Sprite sprite, const Rect& box, const Paint& paint, float borderScale) {
    const SliceBorders slice = sprite.Slice();
    if (slice.IsEmpty()) return Draw(sprite, box, paint);
    if (box.IsEmpty() || !Shows(box)) return;

    const Vec2 size = sprite.Size();
    const auto fit = [&](float room, float borders) {
        // Borders of 20 and 20 at scale 1 in a room of 30 shrink to 0.75, 15 each, and leave no
        // middle. Borders that add up to 0 do not exceed the room, so they are not divided by.
        return borders * borderScale > room ? room / borders : borderScale;
    };
    const Vec2 scale{fit(box.Width(), slice.left + slice.right), fit(box.Height(), slice.top + slice.bottom)};
    const float xs[] = {box.min.x, box.min.x + slice.left * scale.x, box.max.x - slice.right * scale.x, box.max.x};
    const float ys[] = {box.min.y, box.min.y + slice.bottom * scale.y, box.max.y - slice.top * scale.y, box.max.y};
    const float us[] = {0, slice.left / size.x, 1 - slice.right / size.x, 1};
    const float vs[] = {0, slice.bottom / size.y, 1 - slice.top / size.y, 1};

    const AtlasRegion& region = RegionFor(sprite, size * scale, paint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (!cell.IsEmpty()) Emit(region, cell, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, paint);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Rect& box, Vec2 tileSize, const Paint& paint) {
    if (!(tileSize.x > 0 && tileSize.y > 0)) return Draw(sprite, box, paint);
    const Rect seen = box.Intersection(toPixels_.Inverse().Apply(clip_));
    if (seen.IsEmpty() || !(seen.Width() / tileSize.x * seen.Height() / tileSize.y < kMaxTiles)) return;

    const AtlasRegion& region = RegionFor(sprite, tileSize, paint);
    // Skips the tiles before the clip: with tiles of 64 and the view starting 200 into the box,
    // column 3, at 192, is the first.
    const Vec2 first{std::floor((seen.min.x - box.min.x) / tileSize.x),
                     std::floor((seen.min.y - box.min.y) / tileSize.y)};
    // Counts each corner from the box instead of adding up tile sizes, so two neighbours compute
    // their common edge alike and no gap opens between them.
    const auto cornerOf = [&](int column, int row) {
        return box.min + Vec2{first.x + column, first.y + row} * tileSize;
    };
    for (int row = 0; cornerOf(0, row).y < seen.max.y; ++row) {
        for (int column = 0; cornerOf(column, row).x < seen.max.x; ++column) {
            const Rect tile = box.Intersection({cornerOf(column, row), cornerOf(column + 1, row + 1)});
            const Vec2 part{std::min(tile.Width() / tileSize.x, 1.f), std::min(tile.Height() / tileSize.y, 1.f)};
            Emit(region, tile, {{}, part}, paint);
        }
    }
}

void Painter::DrawSector(Sprite sprite, const Rect& box, float amount, bool clockwise, const Paint& paint) {
    if (!Shows(box)) return;
    const AtlasRegion& region = RegionFor(sprite, box.Size(), paint);
    const Pixel color = ToPixel(paint.color, alpha_, grey_);
    const float end = std::min(amount, 1.f) * 360;
    const float turn = clockwise ? 1 : -1;
    // Each quad is a fan from the centre over up to 90 degrees. The point at 45 is the square's
    // corner, which a full quarter needs; an end of 60 gives 0, 45 and 60, and an end of 30 gives
    // 0 and then 30 twice.
    for (float start = 0; start < end; start += 90) {
        if (!region.texture) return;
        const Vec2 corners[] = {{0.5f, 0.5f},
                                SquareEdgeAt(turn * start),
                                SquareEdgeAt(turn * std::min(start + 45, end)),
                                SquareEdgeAt(turn * std::min(start + 90, end))};
        Vertex* vertex = batcher_.AddQuad(region.texture, paint.blend);
        for (const Vec2 corner : corners)
            *vertex++ = {toPixels_.Apply(PointIn(box, corner)), color, UvAt(region, corner)};
    }
}

void Painter::SetView(const Transform& worldToPixels, const Rect& clip) {
    worldToPixels_ = worldToPixels;
    clip_ = clip;
    batcher_.SetClip(clip);
}

void Painter::Begin(const Transform& nodeToWorld, float alpha, bool grey, float growth) {
    toPixels_ = worldToPixels_ * nodeToWorld;
    alpha_ = alpha;
    growth_ = growth;
    grey_ = grey;
}

bool Painter::Shows(const Rect& box) const {
    const Rect pixels = toPixels_.Apply(box);
    return std::isfinite(pixels.Width() + pixels.Height()) && !pixels.Intersection(clip_).IsEmpty();
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& box, const Paint& paint) {
    Emit(region, box, kWhole, paint);
}

const AtlasRegion& Painter::RegionFor(Sprite sprite, Vec2 drawnSize, const Paint& paint) {
    SpriteForm form = paint.form;
    const SpriteSource* source = sprite.Source();
    if (!source) {
        // A sprite without a source is plain colour: all such share one white bitmap under the
        // empty key, made at once even while other pictures wait in `pending_`.
        const AtlasRegion* white = atlas_.Find({});
        return white ? *white : atlas_.Add({}, Bitmap(2, 2, kWhite));
    }
    if (grey_ && form == SpriteForm::Normal) form = SpriteForm::Grey;

    const Vec2 native = source->size * density_;
    const Vec2 grown = drawnSize * growth_;
    // The scale is the pixels drawn for each native pixel. A source of 100 units at density 2 has
    // 200 native pixels; drawn 100 wide at 2.8 pixels a unit without growth, that is 1.4, step 1,
    // a bitmap 283 wide.
    int stepX = StepFor((toPixels_.xAxis * (grown.x / native.x)).SqrLength());
    int stepY = StepFor((toPixels_.yAxis * (grown.y / native.y)).SqrLength());
    if (std::abs(stepX - stepY) <= kSharedSteps) stepX = stepY = std::max(stepX, stepY);
    if (source->soft) stepX = stepY = std::min(std::max(stepX, stepY), kLargestSoftStep);

    // Steps less the smallest run from 0 to 26, so each fits its own 8 bits above the form, and no
    // two variants of a source share a key.
    const int variant = (stepX - kSmallestStep) << 16 | (stepY - kSmallestStep) << 8 | static_cast<int>(form);
    const AtlasKey key{source, static_cast<uint64_t>(variant)};
    const PictureRequest request{key, source, PixelsAt(stepX, native.x), PixelsAt(stepY, native.y), form, spares_};
    // Asked for already, it is drawn from where it will be, not from an old page that a move leaves it on.
    if (pending_ && pending_->Has(key)) return kPending;
    if (pending_ && hidden_ && hidden_->Has(key)) {
        // What the interface shows is waited for, whatever the world's.
        if (!mayBeHidden_ && pending_->Add(request)) atlas_.CountRasterised(request.width * request.height);
        return kPending;
    }
    // Drawn wholly transparent, it is not needed yet, as when it is about to fade in.
    const bool unseen = ahead_ && ToPixel(paint.color, alpha_, grey_).a == 0;
    if (const AtlasRegion* region = atlas_.Find(key, /*largeMovesAside=*/ahead_ != nullptr, !unseen)) {
        if (ahead_ && atlas_.MovesAside(key)) ahead_->Ask(request);
        return *region;
    }
    if (ahead_) {
        if (unseen) {
            ahead_->Ask(request);
            return kPending;
        }
        // A picture that may be hidden is taken only if it is ready; otherwise it goes to
        // `hidden_`, or to `ahead_` when there is no `pending_`, and this draw leaves it out.
        if (mayBeHidden_ && hidden_ && (pending_ || hiddenAhead_)) {
            if (const AtlasRegion* region = ahead_->Take(atlas_, key, /*wait=*/false)) return *region;
            pending_ ? (void)hidden_->Add(request) : ahead_->Ask(request);
            return kPending;
        }
        if (const AtlasRegion* region = ahead_->Take(atlas_, key)) return *region;
    }
    // A picture waiting to be rasterised counts once, however often the frame draws it.
    if (!pending_ || pending_->Add(request)) atlas_.CountRasterised(request.width * request.height);
    return pending_ ? kPending : AddPicture(atlas_, request);
}

void Painter::Emit(const AtlasRegion& region, const Rect& box, const Rect& part, const Paint& paint) {
    const Pixel color = ToPixel(paint.color, alpha_, grey_);
    if (color.a == 0 || !region.texture || part.IsEmpty()) return;
    // Neither a transparent margin nor what the clip cuts away changes a pixel, so neither is sent to be drawn.
    Rect drawn = box;
    Rect drawnPart = part;
    if (!Narrow(drawn, drawnPart, BoxShowing(region.shown, box, part))) return;
    const bool upright = IsUpright(toPixels_);
    // An upright quad is cut to the clip. A slanted one would no longer be a box once cut, so it
    // is only dropped when wholly outside.
    if (upright ? !Narrow(drawn, drawnPart, toPixels_.Inverse().Apply(batcher_.Clip())) : !Shows(drawn)) return;

    // Tested on the trimmed part, so a transparent margin does not stop a picture from hiding what
    // is under it. One texel that may be see-through in the part drawn is enough to make the cover
    // partial.
    const bool hides =
        upright && color.a == 255 && paint.blend == BlendMode::Normal && region.opaque.Encloses(drawnPart);
    const Cover cover = !hides ? Cover::Partly : region.white ? Cover::Plainly : Cover::Wholly;
    const Vec2 low = UvAt(region, drawnPart.min);
    const Vec2 high = UvAt(region, drawnPart.max);
    Vertex* quad = batcher_.AddQuad(region.texture, paint.blend, cover);
    quad[0] = {toPixels_.Apply(drawn.min), color, low};
    quad[1] = {toPixels_.Apply(Vec2{drawn.max.x, drawn.min.y}), color, {high.x, low.y}};
    quad[2] = {toPixels_.Apply(drawn.max), color, high};
    quad[3] = {toPixels_.Apply(Vec2{drawn.min.x, drawn.max.y}), color, {low.x, high.y}};
}
