#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/plan/Quads.h"

/// A quad of the world's ground, placed in the ground's own space: window pixels less the camera's scroll.
struct GroundQuad {
    SDL_Texture* texture;
    BlendMode blend;
    std::array<Vertex, 4> corners;
    /// The whole pixels it may touch within its clip, in the ground's space.
    Rect reach;
};

/// A frame's ground: its quads in order, where the camera puts them, and what they are seen over.
struct GroundFrame {
    std::vector<GroundQuad> quads;
    /// Whole window pixels.
    Vec2 scroll;
    Pixel background;
    /// The window pixels that the ground is clipped to.
    Rect view;
};

/// A box of the window, and how far its pixels lie from it in the texture.
struct GroundPiece {
    Rect window;
    Vec2 shift;
};

/// Decides what the ground's texture, the size of the window and a ring in both directions, holds of the
/// world's ground, and where the window lies in it. The first quads held are those that were held before, or that the
/// frame before drew, moved by whole pixels; when the camera steps by whole pixels, the window's place in the texture
/// moves by as much, and only the strips that the step uncovers are painted. Without such quads it holds none: a
/// ground that changes gains nothing from being kept.
class GroundPlan {
public:
    /// Whether the first quads of the frame's ground, so many, are worth holding.
    using Worth = std::function<bool(size_t quads)>;

    /// What a frame is to do with the texture.
    struct Step {
        /// How many of the frame's first quads it holds once the step is done; none, when the frame draws its ground
        /// itself.
        size_t held = 0;
        /// Whether the texture is drawn into: painted afresh, or moved under the window.
        bool drawsIntoTexture = false;
        /// Whether it is painted afresh, all of it: then it is made first, when there is none.
        bool anew = false;
        /// The boxes of the texture to be painted with the quads held, each as a box of the window and how far on
        /// the texture holds it.
        std::vector<GroundPiece> painted;
        /// Where the window's first pixel then lies in the texture, and the texture's size.
        Vec2 offset;
        Vec2 size;
    };

    /// What the frame's ground `now`, in a window of `size`, does with the texture.
    Step Follow(const GroundFrame& now, Vec2 size, const Worth& worth) const;
    /// The frame has done `step` to the texture, or failed to, and `now` is the ground it drew. Returns how many of
    /// its quads the texture holds.
    size_t Done(GroundFrame now, const Step& step, bool done);
    /// Where the texture holds `window`, a box of the window's pixels: in up to four pieces.
    std::vector<GroundPiece> Pieces(const Rect& window) const { return PiecesAt(window, offset_, size_); }
    /// The same once `step` is done.
    static std::vector<GroundPiece> Pieces(const Rect& window, const Step& step) {
        return PiecesAt(window, step.offset, step.size);
    }
    /// For when the texture no longer holds what was drawn into it.
    void Forget() { held_.reset(); }

private:
    static std::vector<GroundPiece> PiecesAt(const Rect& window, Vec2 offset, Vec2 size);
    /// How many of the first quads of `now` are those of `before`, moved by whole pixels, wherever both are seen.
    /// With `wholly`, none unless all that is seen of `before` is among them.
    static size_t Following(const GroundFrame& before, const GroundFrame& now, bool wholly);
    /// Moves the window's place in the texture from where the camera at `from` had it to where it is `now`, and
    /// names what that uncovers of the view.
    Step Scroll(Vec2 from, size_t held, const GroundFrame& now) const;

    /// Where in the texture the window's first pixel lies, and the texture's size.
    Vec2 offset_;
    Vec2 size_;
    /// The quads that the texture holds.
    std::optional<GroundFrame> held_;
    /// The ground of the frame before, when the texture holds none of it.
    std::optional<GroundFrame> last_;
};
