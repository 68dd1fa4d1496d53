#include "engine/render/plan/FramePlanner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/QuadCut.h"
#include "engine/render/plan/DrawCalls.h"
#include "engine/render/plan/ShownQuads.h"
#include "engine/render/plan/Squares.h"

namespace {

constexpr size_t kCorners = QuadCut::kCorners;
/// What a part of the interface's texture is cleared to before it is painted again.
constexpr Pixel kClear{0, 0, 0, 0};

/// The box of whole pixels that the device fills for `box`: its corner and its size each rounded.
Rect FilledBy(const Rect& box) {
    const Vec2 corner{std::round(box.min.x), std::round(box.min.y)};
    return {corner, corner + Vec2{std::round(box.Width()), std::round(box.Height())}};
}

/// The same, cut down to whole pixels.
Rect Truncated(const Rect& box) {
    const Vec2 corner{std::trunc(box.min.x), std::trunc(box.min.y)};
    return {corner, corner + Vec2{std::trunc(box.Width()), std::trunc(box.Height())}};
}

std::vector<Rect> ReachesOf(const SeenFrame& seen, std::span<const int> quads) {
    std::vector<Rect> reaches;
    reaches.reserve(quads.size());
    for (const int quad : quads) reaches.push_back(seen.frame.quads[static_cast<size_t>(quad)].reach);
    return reaches;
}

/// The whole pixels that `quads`, at least one, reach together.
Rect ReachOf(const SeenFrame& seen, std::span<const int> quads) {
    Rect reach = seen.frame.quads[static_cast<size_t>(quads.front())].reach;
    for (const int quad : quads) {
        const Rect& each = seen.frame.quads[static_cast<size_t>(quad)].reach;
        reach = reach.Including(each.min).Including(each.max);
    }
    return reach;
}

/// The ground's quads, whole and in the ground's own space, when the first quads of the frame are a ground under one
/// clip; else none.
std::vector<GroundQuad> WholeGround(const FrameQuads& frame) {
    if (frame.groundEnds == 0) return {};
    const Rect& clip = frame.quads.front().kind.clip;
    std::vector<GroundQuad> ground;
    ground.reserve(frame.groundEnds);
    for (size_t index = 0; index < frame.groundEnds; ++index) {
        const PlacedQuad& quad = frame.quads[index];
        if (quad.kind.clip != clip) return {};
        const Vertex* corners = &frame.vertices[index * kCorners];
        GroundQuad& placed = ground.emplace_back(GroundQuad{
            quad.kind.texture, quad.kind.blend, {corners[0], corners[1], corners[2], corners[3]}, quad.reach});
        for (Vertex& corner : placed.corners) corner.position = corner.position - frame.scroll;
        placed.reach = Moved(placed.reach, -frame.scroll);
    }
    return ground;
}

}  // namespace

bool FramePlanner::InterfaceHidesWindow(std::span<const PlacedQuad> quads, std::span<const Vertex> vertices,
                                        size_t interfaceBegins, const Rect& window) {
    for (size_t quad = interfaceBegins; quad < quads.size(); ++quad) {
        if (quads[quad].cover == Cover::Partly) continue;
        if (ShownQuads::BoundsOf(&vertices[quad * kCorners]).Intersection(quads[quad].kind.clip).Encloses(window))
            return true;
    }
    return false;
}

SeenFrame FramePlanner::See(FrameQuads frame) {
    SeenFrame seen{.frame = frame, .background = frame.background};
    seen.windowChanged = std::exchange(window_, frame.window) != frame.window;
    for (size_t quad = 0; quad < frame.quads.size(); ++quad)
        frame.quads[quad].reach = ShownQuads::ToWholePixels(ShownQuads::BoundsOf(&frame.vertices[quad * kCorners]))
                                      .Intersection(frame.quads[quad].kind.clip);
    // Whole, before what hides them is cut off the quads.
    std::vector<GroundQuad> ground = WholeGround(frame);
    ShownQuads::Found found = ShownQuads::Find(frame.quads, frame.vertices, frame.groundEnds, frame.window);
    seen.shown = std::move(found.shown);
    seen.belowTheRest = found.belowTheRest;
    seen.overTheGround = std::move(found.overTheGround);
    const int first = seen.shown.empty() ? 0 : seen.shown.front();
    // A ground under a plain first quad shows only from the quad after it.
    const std::optional<Pixel> plain =
        ShownQuads::TakeBackground(seen.shown, frame.quads, frame.vertices, frame.window);
    if (plain) seen.background = *plain;
    if (plain && std::cmp_less(first, ground.size())) {
        seen.groundFirst = static_cast<size_t>(first) + 1;
        ground.erase(ground.begin(), ground.begin() + static_cast<ptrdiff_t>(seen.groundFirst));
    }
    // What follows a quad that its texture would not take in as the window does is drawn each frame.
    ground.erase(
        std::find_if(ground.begin(), ground.end(),
                     [&](const GroundQuad& quad) { return !rules_.DrawnAlikeInTextures(quad.corners.data()); }),
        ground.end());
    if (!ground.empty())
        seen.ground = {std::move(ground), frame.scroll, seen.background, frame.quads.front().kind.clip};
    seen.drawn.reserve(seen.shown.size());
    for (const int quad : seen.shown) {
        const Vertex* corners = &frame.vertices[static_cast<size_t>(quad) * kCorners];
        seen.drawn.push_back(
            {frame.quads[static_cast<size_t>(quad)].kind, {corners[0], corners[1], corners[2], corners[3]}});
    }
    return seen;
}

bool FramePlanner::SameAsLast(const SeenFrame& seen, bool texturesChanged) const {
    return !texturesChanged && !seen.windowChanged && bottom_.SameAsLast(seen.drawn, seen.background);
}

FramePlan FramePlanner::Plan(const SeenFrame& seen, bool keeping, const Refused& refused) const {
    FramePlan plan;
    size_t bottom = keeping ? PlanGround(seen, refused.ground, plan) : 0;
    if (bottom == 0) bottom = PlanBottom(seen, keeping && !refused.bottom, plan);
    const std::vector<Band> bands =
        keeping ? PlanInterface(seen, bottom, refused.interface, plan) : std::vector<Band>{};
    const auto inBand = [&](Band band) {
        std::vector<int> quads;
        for (size_t place = bottom; place < seen.shown.size(); ++place) {
            if ((bands.empty() ? Band::Under : bands[place]) == band) quads.push_back(seen.shown[place]);
        }
        return quads;
    };
    DrawQuads(seen, inBand(Band::Under), plan);
    plan.fromKept = bottom > 0 || !bands.empty();
    if (bands.empty()) return plan;
    const InterfacePlan::Boxes& held = plan.interface.painted ? plan.interface.frame.boxes : interface_.HeldBoxes();
    // Where the texture is opaque all over, it is laid without blending, which costs less.
    for (const bool weighted : {false, true}) {
        std::vector<GroundPiece> pieces;
        for (const Rect& box : weighted ? held.blended : held.opaque) pieces.push_back({box, {}});
        Lay(Target::Interface, weighted, std::move(pieces), plan);
    }
    DrawQuads(seen, inBand(Band::Over), plan);
    return plan;
}

size_t FramePlanner::PlanGround(const SeenFrame& seen, bool refused, FramePlan& plan) const {
    // SDL's software renderer draws an upright quad as a copy of the box of its picture rounded to whole texels, so
    // a quad of the ground cut by the edge of a strip comes out a texel apart from the same quad cut by the window's.
    if (seen.ground.quads.empty() || !rules_.keepsGround) return 0;
    const std::span<const int> shown = seen.shown;
    // The shown quads of the ground's first `count`.
    const auto firstShown = [&](size_t count) {
        return shown.first(static_cast<size_t>(
            std::find_if(shown.begin(), shown.end(),
                         [&](int index) { return std::cmp_greater_equal(index, seen.groundFirst + count); }) -
            shown.begin()));
    };
    const auto worth = [&](size_t count) {
        return WorthKeeping(ReachesOf(seen, firstShown(count)), seen.frame.window);
    };
    const GroundPlan::Step step = ground_.Follow(seen.ground, seen.frame.window.max, worth);
    plan.ground = {.tried = true, .step = step, .done = step.held > 0 && !refused && !groundUnable_};
    if (!plan.ground.done) return 0;
    if (step.drawsIntoTexture) {
        plan.steps.emplace_back(FrameSteps::Into{Target::Ground});
        const std::span<const GroundQuad> held = std::span(seen.ground.quads).first(step.held);
        for (const GroundPiece& piece : step.painted)
            PaintGround(seen, held, piece.window.Intersection(seen.ground.view), piece.shift, plan);
        plan.steps.emplace_back(FrameSteps::Into{Target::Window});
    }
    const std::span<const int> copied = firstShown(step.held);
    const Rect reach = ReachOf(seen, copied);
    // A ground under all that the rest leaves of the window needs nothing cleared: each pixel is laid from it, or an
    // opaque quad after it paints the pixel.
    if (!reach.Encloses(seen.belowTheRest)) plan.steps.emplace_back(FrameSteps::Clear{seen.background});
    std::vector<GroundPiece> pieces;
    for (const Rect& box : GroundShown(seen, reach.Intersection(seen.belowTheRest))) {
        for (const GroundPiece& piece : GroundPlan::Pieces(box, step)) pieces.push_back(piece);
    }
    Lay(Target::Ground, false, std::move(pieces), plan);
    return copied.size();
}

std::vector<Rect> FramePlanner::GroundShown(const SeenFrame& seen, const Rect& reach) {
    Squares shown(seen.frame.window.max);
    shown.MarkUncovered(reach, seen.overTheGround);
    std::vector<Rect> boxes = shown.Boxes();
    for (Rect& box : boxes) box = box.Intersection(reach);
    return boxes;
}

void FramePlanner::PaintGround(const SeenFrame& seen, std::span<const GroundQuad> ground, const Rect& within,
                               Vec2 shift, FramePlan& plan) {
    // The device takes an empty box for the whole texture.
    if (within.IsEmpty()) return;
    const Rect target = Moved(within, shift);
    plan.steps.emplace_back(FrameSteps::Fill{FilledBy(target), seen.background});
    const Rect reached = Moved(within, -seen.frame.scroll);
    std::vector<const GroundQuad*> painted;
    for (const GroundQuad& quad : ground) {
        if (!quad.reach.Intersection(reached).IsEmpty()) painted.push_back(&quad);
    }
    // A call for each run of one texture and blending, so that the quads keep their order.
    size_t runFrom = plan.corners.size();
    for (size_t index = 0; index < painted.size(); ++index) {
        const GroundQuad& quad = *painted[index];
        // Exact: corners on the grid, moved by whole pixels, stay on it.
        for (const Vertex& corner : quad.corners)
            plan.corners.push_back({corner.position + seen.frame.scroll + shift, corner.color, corner.uv});
        const GroundQuad* next = index + 1 < painted.size() ? painted[index + 1] : nullptr;
        const size_t run = plan.corners.size() - runFrom;
        if (!next || next->texture != quad.texture || next->blend != quad.blend ||
            run == DrawCalls::kQuadsPerCall * kCorners) {
            plan.steps.emplace_back(FrameSteps::Draw{quad.texture, quad.blend, target, runFrom, run});
            runFrom = plan.corners.size();
        }
    }
}

size_t FramePlanner::PlanBottom(const SeenFrame& seen, bool keeping, FramePlan& plan) const {
    KeptBottom::Decision kept;
    if (keeping) kept = bottom_.Decide(seen.drawn, ReachesOf(seen, seen.shown), seen.background, seen.frame.window);
    const std::span<const int> quads = std::span(seen.shown).first(kept.quads);
    if (kept.anew) {
        plan.steps.emplace_back(FrameSteps::Into{Target::Bottom});
        plan.steps.emplace_back(FrameSteps::Clear{seen.background});
        DrawQuads(seen, quads, plan);
        plan.steps.emplace_back(FrameSteps::Into{Target::Window});
        plan.bottom = {kept.quads, ReachOf(seen, quads)};
    }
    // The texture holds its quads over the frame's background: it is kept only while that stays.
    plan.steps.emplace_back(FrameSteps::Clear{seen.background});
    if (kept.quads > 0) {
        const Rect reach = kept.anew ? plan.bottom.reach : bottomReach_;
        Lay(Target::Bottom, false, {{reach, {}}}, plan);
    }
    return kept.quads;
}

std::vector<Band> FramePlanner::PlanInterface(const SeenFrame& seen, size_t first, bool refused,
                                              FramePlan& plan) const {
    const std::span<const int> shown = seen.shown;
    const auto interface = std::find_if(shown.begin() + static_cast<ptrdiff_t>(first), shown.end(), [&](int index) {
        return std::cmp_greater_equal(index, seen.frame.interfaceBegins);
    });
    if (interface == shown.end() || interfaceUnable_) return {};
    std::vector<Rect> opaque;
    opaque.reserve(shown.size());
    for (const int index : shown) {
        const PlacedQuad& quad = seen.frame.quads[static_cast<size_t>(index)];
        opaque.push_back(
            quad.cover == Cover::Partly
                ? Rect{}
                : ShownQuads::PaintedArea(quad, &seen.frame.vertices[static_cast<size_t>(index) * kCorners]));
    }
    const size_t place = static_cast<size_t>(interface - shown.begin());
    InterfacePlan::Frame frame =
        interface_.Follow(seen.drawn, ReachesOf(seen, shown), opaque, place, seen.frame.window.max);
    plan.interface = {.tried = true, .first = place};
    if (frame.bands.empty() || frame.asHeld) {
        std::vector<Band> bands = frame.bands;
        plan.interface.frame = std::move(frame);
        return bands;
    }
    // A texture that cannot be painted holds nothing, and the interface is drawn as it comes.
    if (refused) {
        plan.interface.frame = std::move(frame);
        return {};
    }
    plan.steps.emplace_back(FrameSteps::Into{Target::Interface});
    const Rect window{{0, 0}, seen.frame.window.max};
    for (const Rect& box : frame.repainted.value_or(std::vector<Rect>{window})) {
        plan.steps.emplace_back(FrameSteps::Fill{Truncated(box), kClear});
        std::vector<int> inBox;
        for (size_t quad = 0; quad < frame.held.size(); ++quad) {
            if (!frame.held[quad].reach.Intersection(box).IsEmpty()) inBox.push_back(shown[frame.places[quad]]);
        }
        if (!inBox.empty()) DrawQuads(seen, inBox, plan, box);
    }
    plan.steps.emplace_back(FrameSteps::Into{Target::Window});
    std::vector<Band> bands = frame.bands;
    plan.interface.frame = std::move(frame);
    plan.interface.painted = true;
    return bands;
}

void FramePlanner::DrawQuads(const SeenFrame& seen, std::span<const int> quads, FramePlan& plan, const Rect& within) {
    for (const DrawCalls::Call& call : DrawCalls::Group(quads, seen.frame.quads)) {
        // The device takes an empty clip for none.
        const Rect clip = call.kind.clip.Intersection(within);
        if (clip.IsEmpty()) continue;
        const size_t first = plan.corners.size();
        for (const int quad : call.quads) {
            const auto corners = seen.frame.vertices.begin() + static_cast<ptrdiff_t>(quad) * kCorners;
            plan.corners.insert(plan.corners.end(), corners, corners + kCorners);
        }
        plan.steps.emplace_back(
            FrameSteps::Draw{call.kind.texture, call.kind.blend, clip, first, plan.corners.size() - first});
    }
}

void FramePlanner::Lay(Target from, bool weighted, std::vector<GroundPiece> pieces, FramePlan& plan) {
    if (!pieces.empty()) plan.steps.emplace_back(FrameSteps::Lay{from, weighted, std::move(pieces)});
}

void FramePlanner::Unable(Target target) {
    if (target == Target::Ground) groundUnable_ = true;
    if (target == Target::Interface) interfaceUnable_ = true;
}

void FramePlanner::Done(SeenFrame seen, FramePlan plan) {
    if (plan.ground.tried) ground_.Done(std::move(seen.ground), plan.ground.step, plan.ground.done);
    if (plan.bottom.held > 0) {
        bottom_.Hold(seen.drawn, plan.bottom.held, seen.background);
        bottomReach_ = plan.bottom.reach;
    }
    if (plan.interface.tried)
        interface_.Followed(seen.drawn, plan.interface.first, std::move(plan.interface.frame), plan.interface.painted);
    bottom_.Drawn(std::move(seen.drawn), seen.background);
}

void FramePlanner::Forget() {
    bottom_.Forget();
    ground_.Forget();
    interface_.Forget();
}
