#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/plan/GroundPlan.h"

/// The first quads of the world's ground, drawn into a texture the size of the window and moved with the camera. The
/// texture is a ring in both directions: when the camera steps by whole pixels over a ground whose first quads stay
/// as they were, the window's place in it moves by as much, and only the strips that the step uncovers are drawn
/// over those that it leaves. A software rasteriser then copies the ground rather than blending its layers again.
class ScrollingGround {
public:
    /// Draws `quads` into the texture being drawn into, over their background, and only within `within`, in window
    /// pixels, each pixel moved by `shift`.
    using Painting = std::function<void(std::span<const GroundQuad> quads, const Rect& within, Vec2 shift)>;
    using Worth = GroundPlan::Worth;

    explicit ScrollingGround(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScrollingGround();
    ScrollingGround(const ScrollingGround&) = delete;
    ScrollingGround& operator=(const ScrollingGround&) = delete;

    /// Brings the texture, of window `size`, to the first quads of `now`, as the `GroundPlan` decides, and returns how
    /// many it holds.
    size_t Follow(GroundFrame now, Vec2 size, const Worth& worth, const Painting& paint);
    /// What the window shows of the quads held.
    SDL_Texture* Texture() const { return texture_; }
    /// Where the texture holds `window`, a box of the window's pixels: in up to four pieces.
    std::vector<GroundPiece> Pieces(const Rect& window) const { return plan_.Pieces(window); }

    /// For when the graphics device has lost what was drawn into its textures.
    void Forget() { plan_.Forget(); }
    /// For when it has lost its textures.
    void Drop();

private:
    /// Does `step` to the texture, painting with `quads`. Returns whether the device did it.
    bool Carry(const GroundPlan::Step& step, std::span<const GroundQuad> quads, const Painting& paint);
    bool MakeTexture(Vec2 size);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    /// A device that cannot draw into a texture draws the ground every frame.
    bool unable_ = false;
    GroundPlan plan_;
};
