#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/render/plan/DeviceRules.h"
#include "engine/render/plan/FramePlan.h"
#include "engine/render/plan/GroundPlan.h"
#include "engine/render/plan/InterfacePlan.h"
#include "engine/render/plan/KeptBottom.h"

/// A frame's quads as the batcher gathered them, their corners already where the device places them.
struct FrameQuads {
    std::span<PlacedQuad> quads;
    /// Four to a quad.
    std::span<Vertex> vertices;
    /// The first so many quads are the world's ground; none, when the ground does not come first.
    size_t groundEnds = 0;
    /// Where the camera puts the world's origin, in whole pixels.
    Vec2 scroll;
    /// Where the interface's quads begin; past the end, when there are none.
    size_t interfaceBegins = std::numeric_limits<size_t>::max();
    Pixel background;
    Rect window;
};

/// What the planner found of a frame's quads: which show, and what is left of the window for the ground.
struct SeenFrame {
    FrameQuads frame;
    /// Places in the frame's quads, in order.
    std::vector<int> shown;
    /// The shown quads as they are drawn.
    std::vector<DrawnQuad> drawn;
    /// What the window is cleared to: the frame's, or that of a plain first quad over all of it.
    Pixel background;
    /// The ground's quads that a texture takes in as the window does, from the first that shows.
    GroundFrame ground;
    /// The place of the first of them in the frame's quads.
    size_t groundFirst = 0;
    /// What the quads after the ground leave uncovered of the window, in whole pixels.
    Rect belowTheRest;
    /// What the opaque quads after the ground paint, each a rectangle of whole pixels.
    std::vector<Rect> overTheGround;
    /// Whether the window's size is not the last frame's.
    bool windowChanged = false;
};

/// The textures that the device refused to draw into in this frame.
struct Refused {
    bool bottom = false;
    bool ground = false;
    bool interface = false;
};

/// Decides, without a device, what each frame clears, draws, lays from the textures that it keeps, and draws into
/// them. From the frame's quads and what the frames before left in those textures, it keeps the unchanged bottom, the
/// scrolling ground and the held interface as the renderer's `DeviceRules` allow, and sends the rest in as few draw
/// calls as keep every pixel as it would be, had each quad been drawn in turn.
///
/// A frame is seen once, planned, and then done: `Done` takes up what it drew. When the device refuses to draw into a
/// texture, the frame is planned again with that texture refused, and the plan is the same up to the step refused.
class FramePlanner {
public:
    explicit FramePlanner(DeviceRules rules) : rules_(rules), bottom_(rules), interface_(rules) {}

    /// Whether one of the interface's quads, those from `interfaceBegins` on, hides the whole of `window`, as a curtain
    /// does: opaque, and over all of it within its clip. It may be asked of the quads gathered so far, before the frame
    /// is seen, their corners where the painter put them.
    static bool InterfaceHidesWindow(std::span<const PlacedQuad> quads, std::span<const Vertex> vertices,
                                     size_t interfaceBegins, const Rect& window);

    /// Finds which of the frame's quads show, cutting what opaque quads hide along a side of them, and the ground and
    /// the background that the frame is drawn over.
    SeenFrame See(FrameQuads frame);
    /// Whether the frame would look just as the last frame drawn. `texturesChanged` says that pixels which earlier
    /// frames drew from may have changed.
    bool SameAsLast(const SeenFrame& seen, bool texturesChanged) const;
    /// The steps that draw `seen`, keeping what may be kept when `keeping`, and with the textures `refused`.
    FramePlan Plan(const SeenFrame& seen, bool keeping, const Refused& refused = {}) const;
    /// The device could not make the texture of `target`, and will not: it is not tried again.
    void Unable(Target target);
    /// `seen` was drawn as `plan` says.
    void Done(SeenFrame seen, FramePlan plan);
    /// For when the textures no longer hold what was drawn into them.
    void Forget();

private:
    /// Draws the ground from its texture, when it holds the ground's first quads; returns how many of the shown
    /// quads that stands for.
    size_t PlanGround(const SeenFrame& seen, bool refused, FramePlan& plan) const;
    /// Draws the unchanged first quads from their texture, and clears to the background under them. Returns how
    /// many of the shown quads that stands for.
    size_t PlanBottom(const SeenFrame& seen, bool keeping, FramePlan& plan) const;
    /// The bands of the shown quads from place `first` on, about the held interface; none when it holds nothing.
    std::vector<Band> PlanInterface(const SeenFrame& seen, size_t first, bool refused, FramePlan& plan) const;
    /// Draws `ground`'s quads over `background` within `within` into the ground's texture, each pixel moved by
    /// `shift`.
    static void PaintGround(const SeenFrame& seen, std::span<const GroundQuad> ground, const Rect& within, Vec2 shift,
                            FramePlan& plan);
    /// The boxes of `reach` that the quads after the ground leave to be seen.
    static std::vector<Rect> GroundShown(const SeenFrame& seen, const Rect& reach);
    /// Lays `pieces` of the texture of `from`, when there are any.
    static void Lay(Target from, bool weighted, std::vector<GroundPiece> pieces, FramePlan& plan);
    /// Draws the frame's `quads`, places in its quads, in as few calls as keep their order, only `within`.
    static void DrawQuads(const SeenFrame& seen, std::span<const int> quads, FramePlan& plan,
                          const Rect& within = kEverywhere);

    static constexpr Rect kEverywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    DeviceRules rules_;
    KeptBottom bottom_;
    /// What the bottom's texture holds, in whole pixels.
    Rect bottomReach_;
    GroundPlan ground_;
    InterfacePlan interface_;
    bool groundUnable_ = false;
    bool interfaceUnable_ = false;
    Rect window_;
};
