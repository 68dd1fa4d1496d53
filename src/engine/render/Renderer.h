#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/PendingPictures.h"

class Painter;

/// Maps the UI's space into a window of that size, y down: as large as fits, and centred.
Transform ScreenToWindow(Vec2 windowSize);

/// Draws the current scene through its two cameras.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer), batcher_(renderer) {}

    /// Draws the current scene. With `onScreen`, for showing, a frame that would look just as the one on screen does
    /// is not drawn again: then it returns false, and there is nothing new to show.
    bool DrawFrame(bool onScreen = false);
    /// For when the window has lost what it showed.
    void ForgetScreen() { screenHoldsLastFrame_ = false; }
    /// The frame just drawn; call it before presenting.
    Bitmap ReadPixels() const { return batcher_.ReadPixels(); }
    /// For when the graphics device has lost its textures.
    void DropTextures() {
        atlas_.Clear();
        ahead_.Forget();
        batcher_.DropTextures();
        ForgetScreen();
    }
    /// For when the graphics device has lost what was drawn into its textures, though not the textures themselves.
    void ForgetTargets() {
        batcher_.ForgetTargets();
        ForgetScreen();
    }
    /// See `Batcher::KeepUnchangedBottom`.
    void KeepUnchangedBottom(bool keep) { batcher_.KeepUnchangedBottom(keep); }
    /// See `Batcher::CheckKeptDrawing`. The atlas's rule, which all that is kept rests on, is checked with it.
    void CheckKeptDrawing(bool check) {
        batcher_.CheckKeptDrawing(check);
        atlas_.CheckRule(check);
    }

    /// See `Atlas::LetPagesGoEachFrame`.
    void LetAtlasPagesGoEachFrame(bool let) { atlas_.LetPagesGoEachFrame(let); }

    const Batcher& GetBatcher() const { return batcher_; }
    int DrawCallsOfLastFrame() const { return drawCalls_; }
    /// See `Atlas::PagesHeld`.
    size_t AtlasPagesHeld() const { return atlas_.PagesHeld(); }
    int AtlasPageSide() const { return atlas_.PageSide(); }
    /// The pixels of pictures and glyphs that the last frame rasterised, which it waited for.
    int PixelsRasterisedInLastFrame() const { return atlas_.RasterisedPixels(); }
    /// The pictures asked for ahead of being seen that are not in the atlas yet.
    size_t PicturesAheadOfNeed() const { return ahead_.Count(); }

private:
    /// Draws the graphics gathered for this frame. The first time, the pictures that the atlas lacks are gathered,
    /// to be rasterised together before the frame is drawn again.
    void DrawItems(Painter& painter, const Transform& toPixels);
    /// Asks for the pictures that the atlas lacks of an inactive node that wants them, one node a frame, to be
    /// rasterised ahead at the size at which they would be drawn now, so that a banner that appears later waits for
    /// none of them; a node with many graphics is passed over for good. The thread ahead is left to the pictures of
    /// frames that are about to be seen, and this waits until it is idle.
    void AskAheadForInactive(const Transform& toPixels);

    SDL_Renderer* renderer_;
    Atlas atlas_;
    Batcher batcher_;
    std::vector<DrawItem> items_;
    std::vector<DrawList::InactiveNode> wanted_;
    size_t aheadTurn_ = 0;
    PendingPictures pending_;
    /// Those of them that an opaque picture over the whole window may hide.
    PendingPictures hidden_;
    PicturesAhead ahead_;
    float density_ = 0;
    int atlasGeneration_ = -1;
    bool screenHoldsLastFrame_ = false;
    int drawCalls_ = 0;
};
