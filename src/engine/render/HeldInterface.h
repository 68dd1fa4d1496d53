#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/plan/InterfacePlan.h"

/// The interface's quads that stay as they were while the world moves under them, drawn once into a clear texture
/// and laid over each later frame from it, as the `InterfacePlan` decides. The texture holds colour already weighted
/// by its cover, so that laying it over blends as the quads would have, one after another.
class HeldInterface {
public:
    /// Draws the frame's quads at these places of its order, in turn, into the texture being drawn into, only
    /// within `within`.
    using Painting = std::function<void(std::span<const size_t> places, const Rect& within)>;

    HeldInterface(SDL_Renderer* renderer, DeviceRules rules) : renderer_(renderer), plan_(rules) {}
    ~HeldInterface();
    HeldInterface(const HeldInterface&) = delete;
    HeldInterface& operator=(const HeldInterface&) = delete;

    /// Sorts the frame's quads into bands from place `first` on, as `InterfacePlan::Follow` does, and brings the
    /// texture up to the quads held. Returns each quad's band; none, for a frame that holds nothing.
    std::vector<Band> Follow(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                             std::span<const Rect> opaque, size_t first, Vec2 size, const Painting& paint);
    /// Lays what is held over the window with `lay`, which copies these boxes of the texture to the same pixels of
    /// the window as the texture blends: where it is opaque all over, without blending, which costs less.
    void LayOver(const std::function<void(SDL_Texture* texture, std::span<const Rect> boxes)>& lay) const;

    /// For when the graphics device has lost what was drawn into its textures.
    void Forget() { plan_.Forget(); }
    /// For when it has lost its textures.
    void Drop();

private:
    bool MakeTexture(Vec2 size);
    /// Paints the texture afresh where the frame says, with the quads that it is to hold.
    void Repaint(const InterfacePlan::Frame& frame, Vec2 size, const Painting& paint) const;

    SDL_Renderer* renderer_;
    InterfacePlan plan_;
    SDL_Texture* texture_ = nullptr;
    /// A device that cannot draw into a texture, or blend one so, draws the interface every frame.
    bool unable_ = false;
};
