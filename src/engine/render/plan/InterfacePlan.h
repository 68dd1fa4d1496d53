#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/plan/DeviceRules.h"
#include "engine/render/plan/QuadAges.h"
#include "engine/render/plan/Quads.h"

/// Where a quad of the interface is drawn, in the order of the three.
enum class Band : uint8_t {
    /// Among the quads drawn before what is held is laid over them.
    Under,
    /// From the held texture.
    Held,
    /// After it.
    Over,
};

/// Decides which of the interface's quads are held in a texture, to be laid over each frame from it, while the world
/// moves under them. The quads that change are drawn under what is held, or over it where they are drawn over some
/// of it, so that no two quads that overlap come out in another order, and no pixel changes. It follows the frames
/// alone: the `FramePlanner` plans what it decides into each frame.
class InterfacePlan {
public:
    struct HeldQuad {
        DrawnQuad quad;
        Rect reach;
    };
    /// Boxes of whole squares round what is held, to be laid over the same pixels of the window.
    struct Boxes {
        /// Where the texture may let the window show through, laid blending.
        std::vector<Rect> blended;
        /// Wholly inside an opaque quad, laid as they are.
        std::vector<Rect> opaque;
    };
    /// What a frame is to do with the held texture.
    struct Frame {
        /// Each quad's band; none, for a frame that holds nothing.
        std::vector<Band> bands;
        /// Whether the texture holds the quads held already, and is laid as it is.
        bool asHeld = false;
        /// Else, the quads that it is to hold, and their places in the frame's order.
        std::vector<HeldQuad> held;
        std::vector<size_t> places;
        Boxes boxes;
        /// Where the texture is to be painted afresh to hold them: everywhere, when none.
        std::optional<std::vector<Rect>> repainted;
    };

    explicit InterfacePlan(DeviceRules rules) : rules_(rules) {}

    /// Sorts the frame's quads `drawn`, which reach the whole pixels `reaches`, into bands from place `first` on.
    /// The quads held before are held, while they are all still drawn and nothing that changes comes between them
    /// and what they are drawn over; else those that have been drawn just so for a while are, counting this frame,
    /// when they are worth a texture. `opaque` is what each quad paints over wholly, in whole pixels: none when it
    /// lets some of what lies under it show. Nothing changes until `Followed` is told what the frame did.
    Frame Follow(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, std::span<const Rect> opaque,
                 size_t first, Vec2 size) const;
    /// The frame of `drawn` has been sorted from place `first` on into `frame`, and `painted` says whether the texture
    /// was painted to hold its new quads. A frame that holds none, or failed to paint them, leaves the texture
    /// holding nothing.
    void Followed(std::span<const DrawnQuad> drawn, size_t first, Frame frame, bool painted);
    /// The boxes of the window that what is held is laid over.
    const Boxes& HeldBoxes() const { return boxes_; }
    /// For when the texture no longer holds what was drawn into it.
    void Forget() { held_.clear(); }

private:
    /// How many frames running `quad` will have been drawn just so once this frame is aged.
    int AgeThisFrame(const DrawnQuad& quad) const;
    /// The bands with the quads held now, or none when some of them are gone or something that changes comes under
    /// one of them.
    std::vector<Band> WithHeld(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, size_t first,
                               Vec2 size) const;
    /// The bands with the quads that have been drawn just so for a while held, where that keeps the order.
    std::vector<Band> WithSteady(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, size_t first,
                                 Vec2 size) const;
    /// The boxes round the `reaches` of quads to be held, which paint `opaque` over wholly.
    static Boxes Split(std::span<const Rect> reaches, std::span<const Rect> opaque, Vec2 size);
    /// Boxes round what differs between what is held and `now`; none when all is to be painted, as when the
    /// quads held in both are in another order.
    std::optional<std::vector<Rect>> Changed(const std::vector<HeldQuad>& now, Vec2 size) const;

    DeviceRules rules_;
    std::vector<HeldQuad> held_;
    /// The texture is clear round them.
    Boxes boxes_;
    QuadAges ages_;
};
