#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/render/plan/GroundPlan.h"
#include "engine/render/plan/InterfacePlan.h"
#include "engine/render/plan/Quads.h"

/// What a frame draws into: the window, or one of the textures of the window's size that hold what is kept.
enum class Target : uint8_t {
    Window,
    /// The unchanged first quads of a recent frame, over their background.
    Bottom,
    /// The world's ground, as a ring that scrolls with the camera.
    Ground,
    /// The interface's quads that stay, in colour weighted by its cover.
    Interface,
};

/// The steps of a frame, each done in turn to what is drawn into.
namespace FrameSteps {

/// From now on into `target`, which is made first when there is none. The device may refuse.
struct Into {
    Target target;
};
/// Every pixel to `color`.
struct Clear {
    Pixel color;
};
/// The whole pixels of `box` to `color`, in place of what they were.
struct Fill {
    Rect box;
    Pixel color;
};
/// Quads of one texture and blending, their corners `count` of the plan's from `first` on, within `clip`, in whole
/// pixels.
struct Draw {
    SDL_Texture* texture;
    BlendMode blend;
    Rect clip;
    size_t first;
    size_t count;
};
/// Boxes of the window from as far on in the texture of `from`, laid over the same pixels: as they are, or with
/// `weighted`, blending colour already weighted by its cover.
struct Lay {
    Target from;
    bool weighted;
    std::vector<GroundPiece> pieces;
};

}  // namespace FrameSteps

using FrameStep =
    std::variant<FrameSteps::Into, FrameSteps::Clear, FrameSteps::Fill, FrameSteps::Draw, FrameSteps::Lay>;

/// What a frame is to do, in order, as the `FramePlanner` decided it, and what the planner is to learn once it is done.
struct FramePlan {
    std::vector<FrameStep> steps;
    /// The corners of the quads that the steps draw, four to a quad.
    std::vector<Vertex> corners;
    /// Whether any of the frame is laid from a kept texture.
    bool fromKept = false;

    /// What the planner takes up once the frame is drawn.
    struct Ground {
        bool tried = false;
        GroundPlan::Step step;
        /// Whether the texture holds the ground's first quads once the frame is drawn.
        bool done = false;
    };
    struct Bottom {
        /// How many first quads the texture is drawn to hold; none, when it is not drawn into.
        size_t held = 0;
        Rect reach;
    };
    struct Interface {
        bool tried = false;
        size_t first = 0;
        InterfacePlan::Frame frame;
        bool painted = false;
    };
    Ground ground;
    Bottom bottom;
    Interface interface;
};
