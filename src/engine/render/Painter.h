#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Paint.h"
#include "engine/render/Sprite.h"

class Atlas;
class Batcher;
class PendingPictures;
class PicturesAhead;
struct AtlasRegion;

/// What a graphic draws with. Boxes are in the space of the graphic's node; group opacity, greying, clipping and the
/// camera are already taken care of. No sprite draws as a plain box of the paint's colour.
class Painter {
public:
    /// `density` is the number of window pixels to one design unit.
    Painter(Atlas& atlas, Batcher& batcher, float density) : atlas_(atlas), batcher_(batcher), density_(density) {}

    void Draw(Sprite sprite, const Rect& box, const Paint& paint);
    /// `box` is first moved by `placement`: a bone's pose, or a particle's.
    void Draw(Sprite sprite, const Rect& box, const Transform& placement, const Paint& paint);
    /// Likewise, but always from the bitmap made for `restingScale`, so that squashing and growing rasterise nothing.
    void DrawPosed(Sprite sprite, const Rect& box, const Transform& pose, float restingScale, const Paint& paint);
    /// Only `part` of the box, given from (0, 0) at its lower left to (1, 1).
    void DrawPart(Sprite sprite, const Rect& box, const Rect& part, const Paint& paint);
    /// Stretches the middle and keeps the borders at `borderScale` times their size, or less when they do not fit.
    void DrawSliced(Sprite sprite, const Rect& box, const Paint& paint, float borderScale = 1);
    /// Repeats the picture from the box's lower-left corner.
    void DrawTiled(Sprite sprite, const Rect& box, Vec2 tileSize, const Paint& paint);
    /// Only the sector that starts at the top and covers `amount` of a full turn.
    void DrawSector(Sprite sprite, const Rect& box, float amount, bool clockwise, const Paint& paint);
    /// Draws nothing, but asks ahead for the picture as it would be drawn at `drawnSize`, wherever that is, as if it
    /// were drawn wholly transparent. Without a thread to rasterise ahead, it does nothing.
    void AskFor(Sprite sprite, Vec2 drawnSize, const Paint& paint);

    /// From now on this graphic's boxes are in world space, as for particles that stay where they were emitted, which
    /// no growth of the node carries.
    void UseWorldSpace() {
        toPixels_ = worldToPixels_;
        growth_ = 1;
    }

    // For the renderer, and for graphics that put their own bitmaps in the atlas.

    /// Pictures that the atlas lacks are not drawn but asked of `pending`, so that they can be rasterised together
    /// before the frame is drawn again.
    void GatherMissing(PendingPictures& pending) { pending_ = &pending; }
    /// Pictures that are not to be seen yet, and large ones that a move of the atlas takes to a fresh page, are asked
    /// of `ahead` to be rasterised over the frames that follow; one that is needed before it is ready is taken from
    /// there.
    void RasteriseAheadWith(PicturesAhead& ahead) { ahead_ = &ahead; }
    /// What is asked for ahead from now on is for a node that may never be shown (see `PictureRequest::spare`).
    void AskForSpares() { spares_ = true; }
    /// While gathering, the pictures that the atlas lacks for graphics that an opaque picture over the whole window
    /// may hide are asked of `hidden` instead, so that the frame can tell whether it has to wait for them.
    void GatherHidden(PendingPictures& hidden) { hidden_ = &hidden; }
    /// Whether the graphics that follow are of the world, which the interface may hide.
    void SetMayBeHidden(bool may) { mayBeHidden_ = may; }
    /// For drawing the frame again, with what was gathered: what is missing now is rasterised at once, but for what
    /// `hidden` says is hidden, which is asked for ahead.
    void Redraw(bool hidden = false) {
        pending_ = nullptr;
        redrawing_ = true;
        hiddenAhead_ = hidden;
    }
    /// Whether this frame has been drawn before, so that a graphic must draw it as it did then.
    bool Redrawing() const { return redrawing_; }
    /// While the frame gathers what the atlas lacks, where graphics that put their own bitmaps in the atlas ask for
    /// theirs; otherwise null, and they rasterise them at once.
    PendingPictures* Gathering() const { return pending_; }

    /// Applies to the graphics that follow. `clip` is in window pixels.
    void SetView(const Transform& worldToPixels, const Rect& clip);
    /// `growth` is how many times larger the animations growing the node leave it: its pictures and text are
    /// rasterised for that size.
    void Begin(const Transform& nodeToWorld, float alpha, bool grey, float growth = 1);
    const Transform& ToPixels() const { return toPixels_; }
    float Growth() const { return growth_; }
    Atlas& GetAtlas() { return atlas_; }
    /// Whether any of `box` can be seen.
    bool Shows(const Rect& box) const;
    void DrawRegion(const AtlasRegion& region, const Rect& box, const Paint& paint);

private:
    const AtlasRegion& RegionFor(Sprite sprite, Vec2 drawnSize, const Paint& paint);
    void Emit(const AtlasRegion& region, const Rect& box, const Rect& part, const Paint& paint);

    Atlas& atlas_;
    Batcher& batcher_;
    float density_;
    Transform worldToPixels_;
    Transform toPixels_;
    Rect clip_;
    float alpha_ = 1;
    float growth_ = 1;
    bool grey_ = false;
    PendingPictures* pending_ = nullptr;
    PicturesAhead* ahead_ = nullptr;
    PendingPictures* hidden_ = nullptr;
    bool mayBeHidden_ = false;
    bool hiddenAhead_ = false;
    bool redrawing_ = false;
    bool spares_ = false;
};
