#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"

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

/// The first quads of the world's ground, drawn into a texture the size of the window and moved with the camera. The
/// texture is a ring in both directions: when the camera steps by whole pixels over a ground whose first quads stay
/// as they were, the window's place in it moves by as much, and only the strips that the step uncovers are drawn
/// over those that it leaves. A software rasteriser then copies the ground rather than blending its layers again.
class ScrollingGround {
public:
    /// Draws `quads` into the texture being drawn into, over their background, and only within `within`, in window
    /// pixels, each pixel moved by `shift`.
    using Painting = std::function<void(std::span<const GroundQuad> quads, const Rect& within, Vec2 shift)>;
    /// Whether the first quads of the frame's ground, so many, are worth holding.
    using Worth = std::function<bool(size_t quads)>;

    explicit ScrollingGround(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScrollingGround();
    ScrollingGround(const ScrollingGround&) = delete;
    ScrollingGround& operator=(const ScrollingGround&) = delete;

    /// Brings the texture, of window `size`, to the first quads of `now`, and returns how many it holds. The first
    /// quads held are those that were held before, or that the frame before drew, moved by whole pixels. Without
    /// such quads it holds none: a ground that changes gains nothing from being kept.
    size_t Follow(GroundFrame now, Vec2 size, const Worth& worth, const Painting& paint);
    /// What the window shows of the quads held.
    SDL_Texture* Texture() const { return texture_; }
    /// Where the texture holds `window`, a box of the window's pixels: in up to four pieces.
    std::vector<GroundPiece> Pieces(const Rect& window) const;

    /// For when the graphics device has lost what was drawn into its textures.
    void Forget() { held_.reset(); }
    /// For when it has lost its textures.
    void Drop();

private:
    /// How many of the first quads of `now` are those of `before`, moved by whole pixels, wherever both are seen.
    /// With `wholly`, none unless all that is seen of `before` is among them.
    static size_t Following(const GroundFrame& before, const GroundFrame& now, bool wholly);
    bool MakeTexture(Vec2 size);
    /// Moves the window's place in the texture from where the camera at `from` had it to where it is `now`, and
    /// paints what that uncovers of the view with `quads`.
    bool Scroll(Vec2 from, std::span<const GroundQuad> quads, const GroundFrame& now, const Painting& paint);
    bool Repaint(std::span<const GroundQuad> now, const Painting& paint);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Vec2 size_;
    /// Where in the texture the window's first pixel lies.
    Vec2 offset_;
    /// A device that cannot draw into a texture draws the ground every frame.
    bool unable_ = false;
    /// The quads that the texture holds.
    std::optional<GroundFrame> held_;
    /// The ground of the frame before, when the texture holds none of it.
    std::optional<GroundFrame> last_;
};
