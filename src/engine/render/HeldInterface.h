#pragma once

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Batcher.h"

/// Where a quad of the interface is drawn, in the order of the three.
enum class Band : uint8_t {
    /// Among the quads drawn before what is held is laid over them.
    Under,
    /// From the held texture.
    Held,
    /// After it.
    Over,
};

/// The interface's quads that stay as they were while the world moves under them, drawn once into a clear texture
/// and laid over each later frame from it. The quads that change are drawn under what is held, or over it where
/// they are drawn over some of it, so that no two quads that overlap come out in another order, and no pixel
/// changes. The texture holds colour already weighted by its cover, so that laying it over blends as the quads
/// would have, one after another.
class HeldInterface {
public:
    /// Draws the frame's quads at these places of its order, in turn, into the texture being drawn into, only
    /// within `within`.
    using Painting = std::function<void(std::span<const size_t> places, const Rect& within)>;

    /// With `upsideDown`, the device draws into the texture the other way up from the window, where the rasteriser
    /// takes in the same pixels as in the window along sides that run along the axes only: then no quad with a side
    /// at a slant, such as a cooldown's wedge, is held.
    HeldInterface(SDL_Renderer* renderer, bool upsideDown) : renderer_(renderer), upsideDown_(upsideDown) {}
    ~HeldInterface();
    HeldInterface(const HeldInterface&) = delete;
    HeldInterface& operator=(const HeldInterface&) = delete;

    /// Sorts the frame's quads `drawn`, which reach the whole pixels `reaches`, into bands from place `first` on.
    /// The quads held before are held, while they are all still drawn and nothing that changes comes between them
    /// and what they are drawn over; else those that have been drawn just so for a while are, when they are worth
    /// a texture, which is brought up to them. `opaque` is what each quad paints over wholly, in whole pixels: none
    /// when it lets some of what lies under it show. Returns each quad's band; none, for a frame that holds nothing.
    std::vector<Band> Follow(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                             std::span<const Rect> opaque, size_t first, Vec2 size, const Painting& paint);
    /// Lays what is held over the window with `lay`, which copies these boxes of the texture to the same pixels of
    /// the window as the texture blends: where it is opaque all over, without blending, which costs less.
    void LayOver(const std::function<void(SDL_Texture* texture, std::span<const Rect> boxes)>& lay) const;

    /// For when the graphics device has lost what was drawn into its textures.
    void Forget() { held_.clear(); }
    /// For when it has lost its textures.
    void Drop();

private:
    struct HashDrawn {
        size_t operator()(const DrawnQuad& quad) const;
    };
    /// How many frames running a quad has been drawn just so, to the last frame that drew it.
    struct Seen {
        int age;
        int64_t frame;
    };
    using Ages = std::unordered_map<DrawnQuad, Seen, HashDrawn>;
    struct HeldQuad {
        DrawnQuad quad;
        Rect reach;
    };

    void Age(std::span<const DrawnQuad> drawn);
    /// The bands with the quads held now, or none when some of them are gone or something that changes comes under
    /// one of them.
    std::vector<Band> WithHeld(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, size_t first,
                               Vec2 size) const;
    /// The bands with the quads that have been drawn just so for a while held, where that keeps the order.
    std::vector<Band> WithSteady(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, size_t first,
                                 Vec2 size) const;
    /// Boxes of whole squares round what is held, to be laid over the same pixels of the window.
    struct Boxes {
        /// Where the texture may let the window show through, laid blending.
        std::vector<Rect> blended;
        /// Wholly inside an opaque quad, laid as they are.
        std::vector<Rect> opaque;
    };
    /// The boxes round the `reaches` of quads to be held, which paint `opaque` over wholly.
    static Boxes Split(std::span<const Rect> reaches, std::span<const Rect> opaque, Vec2 size);
    bool MakeTexture(Vec2 size);
    /// Brings the texture from what it holds to `now`, the quads at `places` of the frame: only where they differ,
    /// when that is little.
    void Repaint(const std::vector<HeldQuad>& now, std::span<const size_t> places, Vec2 size,
                 const Painting& paint) const;
    /// Boxes round what differs between what is held and `now`; none when all is to be painted, as when the
    /// quads held in both are in another order.
    std::optional<std::vector<Rect>> Changed(const std::vector<HeldQuad>& now, Vec2 size) const;

    SDL_Renderer* renderer_;
    bool upsideDown_;
    SDL_Texture* texture_ = nullptr;
    /// A device that cannot draw into a texture, or blend one so, draws the interface every frame.
    bool unable_ = false;
    std::vector<HeldQuad> held_;
    /// The texture is clear round them.
    Boxes boxes_;
    Ages ages_;
    /// How many frames have been sorted.
    int64_t frame_ = 0;
};
