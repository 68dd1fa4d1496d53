#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// A sprite in the world. On a node without a size it has its own size and pivot; otherwise it fills the node's
/// rectangle, nine-sliced when it declares borders.
class SpriteRenderer : public Graphic {
public:
    Sprite GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = sprite; }
    void SetSprite(std::string_view name) { sprite_ = Sprite::Find(name); }

    /// Mirrors the picture about the node's pivot, leaving its children as they are.
    void SetFlipX(bool flip) { flip_.x = flip ? -1 : 1; }
    void SetFlipY(bool flip) { flip_.y = flip ? -1 : 1; }
    /// Repeats the sprite over the node's rectangle.
    void SetTiled(bool tiled) { tiled_ = tiled; }
    /// Sprites that it will be given later, such as the frames of a flipbook: whenever it is drawn, they are asked for
    /// ahead at the size at which it would draw them neither sliced nor tiled.
    void SetSpritesAhead(std::vector<Sprite> sprites) { spritesAhead_ = std::move(sprites); }

    /// Where it is drawn, in the node's space.
    Rect Bounds() const { return BoundsFor(sprite_); }

    void Draw(Painter& painter) override;

private:
    Rect BoundsFor(Sprite sprite) const { return GetNode().Size() == Vec2{} ? sprite.Bounds() : GetNode().LocalRect(); }

    Sprite sprite_;
    std::vector<Sprite> spritesAhead_;
    Vec2 flip_{1, 1};
    bool tiled_ = false;
};
