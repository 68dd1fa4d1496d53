#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// The direction in which a partly filled image grows.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Fills its node's rectangle with a sprite, nine-sliced when the sprite declares borders, or else with plain colour.
class Image : public Graphic {
public:
    Sprite GetSprite() const { return sprite_; }
    /// Once it has been given a sprite, an image that is left without one draws nothing.
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Find(name)); }

    /// Fits an unsliced sprite, centred, inside the rectangle instead of stretching it.
    void SetKeepAspect(bool keep) { keepAspect_ = keep; }
    void SetTiled(bool tiled) { tiled_ = tiled; }
    /// Scales the borders of a sliced sprite, or the tiles.
    void SetDetailScale(float scale) { detailScale_ = scale; }

    /// Clamped to 0 to 1. A sliced sprite shrinks and keeps its ends; any other is cut off.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }
    float FillAmount() const { return fillAmount_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

    /// Sprites that it may be given later, such as the face of whichever hero a banner announces: whenever it is drawn,
    /// or asked ahead while its node waits hidden, they are asked for ahead at the size at which it would draw them
    /// whole, neither sliced nor tiled.
    void SetSpritesAhead(std::vector<Sprite> sprites) { spritesAhead_ = std::move(sprites); }

    void Draw(Painter& painter) override;
    void AskAhead(Painter& painter) override { Draw(painter); }

private:
    Rect Box() const { return BoxFor(sprite_); }
    Rect BoxFor(Sprite sprite) const;
    Rect FilledPart() const;

    Sprite sprite_;
    std::vector<Sprite> spritesAhead_;
    FillMethod fillMethod_ = FillMethod::LeftToRight;
    float fillAmount_ = 1;
    float detailScale_ = 1;
    bool plain_ = true;
    bool keepAspect_ = false;
    bool tiled_ = false;
};
