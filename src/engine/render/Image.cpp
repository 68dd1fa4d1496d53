/*
 * Draws a sprite or plain colour into the node's rectangle, choosing the painter's call by fill
 * method, tiling and slice borders; the fill amount becomes a sector's share or a rectangle of
 * fractions.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"

void Image::SetSprite(Sprite sprite) {
    sprite_ = sprite;
    plain_ = false;
}

void Image::Draw(Painter& painter) {
    // Comes before the early return, so that an image with nothing to show yet still asks for
    // these.
    for (const Sprite sprite : spritesAhead_) {
        if (sprite) painter.AskFor(sprite, BoxFor(sprite).Size(), GetPaint());
    }
    const Rect box = Box();
    if ((!sprite_ && !plain_) || fillAmount_ == 0 || box.IsEmpty()) return;

    if (fillMethod_ == FillMethod::Clockwise || fillMethod_ == FillMethod::CounterClockwise)
        return painter.DrawSector(sprite_, box, fillAmount_, fillMethod_ == FillMethod::Clockwise, GetPaint());

    const Rect part = FilledPart();
    // A box 200 wide, filled to 0.25 from right to left, has a part of 0.75 to 1, hence 150 to
    // 200.
    const Rect filled{box.min + box.Size() * part.min, box.min + box.Size() * part.max};
    if (tiled_) {
        painter.DrawTiled(sprite_, filled, sprite_.Size() * detailScale_, GetPaint());
    } else if (sprite_.Slice().IsEmpty()) {
        painter.DrawPart(sprite_, box, part, GetPaint());
    } else {
        painter.DrawSliced(sprite_, filled, GetPaint(), detailScale_);
    }
}

Rect Image::BoxFor(Sprite sprite) const {
    const Rect box = GetNode().LocalRect();
    if (!keepAspect_ || !sprite || !sprite.Slice().IsEmpty()) return box;
    const Vec2 size = sprite.Size();
    // Half of the fitted size: a 50 by 50 sprite in a 200 by 100 box takes the smaller ratio, 2,
    // and becomes 100 by 100.
    const Vec2 half = size * (std::min(box.Width() / size.x, box.Height() / size.y) / 2);
    return {box.Center() - half, box.Center() + half};
}

Rect Image::FilledPart() const {
    switch (fillMethod_) {
        case FillMethod::RightToLeft: return {{1 - fillAmount_, 0}, {1, 1}};
        case FillMethod::BottomToTop: return {{0, 0}, {1, fillAmount_}};
        case FillMethod::TopToBottom: return {{0, 1 - fillAmount_}, {1, 1}};
        default: return {{0, 0}, {fillAmount_, 1}};
    }
}
