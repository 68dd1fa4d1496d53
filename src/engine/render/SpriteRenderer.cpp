/*
 * Asks ahead for coming sprites, then draws the current one tiled, mirrored or sliced.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

void SpriteRenderer::Draw(Painter& painter) {
    for (const Sprite sprite : spritesAhead_) {
        if (sprite) painter.AskFor(sprite, BoundsFor(sprite).Size(), GetPaint());
    }
    if (!sprite_) return;
    // Tiling is tested first: a tiled sprite ignores its flips, and a flipped one is not sliced.
    if (tiled_) {
        painter.DrawTiled(sprite_, Bounds(), sprite_.Size(), GetPaint());
    } else if (flip_ != Vec2{1, 1}) {
        painter.Draw(sprite_, Bounds(), Transform::From({}, 0, flip_), GetPaint());
    } else {
        painter.DrawSliced(sprite_, Bounds(), GetPaint());
    }
}
