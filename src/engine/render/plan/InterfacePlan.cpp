#include "engine/render/plan/InterfacePlan.h"

#include <limits>
#include <unordered_map>

#include "engine/render/plan/Squares.h"

namespace {

/// How many frames running (half a second) a quad must have been drawn just so to be held: what changes now and
/// then, such as a counter or a label that follows a figure, is left to be drawn each frame rather than held and
/// drawn again.
constexpr int kSteadyFrames = 30;
/// A change to what is held repaints it in so many boxes at most, each one or two draw calls; more join into one.
constexpr size_t kMostRepainted = 6;
/// Past so many boxes, which take long to join, a change repaints all that is held.
constexpr size_t kMostBoxesJoined = 48;
/// Past this share of the window, a change repaints all that is held.
constexpr double kMostRepaintedShare = 0.5;

/// Walks the quads from place `first` on and gives each the lowest band that keeps its order with the earlier quads
/// it overlaps, holding those that `holds` (asked of each place in turn) where that can be done. With `strictly`, a
/// quad to be held that cannot be gives no bands at all.
template <class Holds>
std::vector<Band> Sort(std::span<const Rect> reaches, size_t first, Vec2 size, Holds holds, bool strictly) {
    std::vector<Band> bands(reaches.size(), Band::Under);
    // A square more or less of what is held or over it only moves a quad further up than it had to go.
    Squares held(size);
    Squares over(size);
    for (size_t place = first; place < reaches.size(); ++place) {
        const Rect& reach = reaches[place];
        const bool afterOver = over.AnyMarked(reach);
        const bool toHold = holds(place);
        if (toHold && !afterOver) {
            bands[place] = Band::Held;
            held.Mark(reach);
            continue;
        }
        if (toHold && strictly) return {};
        if (afterOver || held.AnyMarked(reach)) {
            bands[place] = Band::Over;
            over.Mark(reach);
        }
    }
    return bands;
}

/// Boxes of whole squares round the pixels of `reaches`.
std::vector<Rect> BoxesRound(std::span<const Rect> reaches, Vec2 size) {
    Squares marked(size);
    for (const Rect& reach : reaches) marked.Mark(reach);
    return marked.Boxes();
}

double AreaOf(const Rect& box) {
    return static_cast<double>(box.Width()) * box.Height();
}

double AreaOf(std::span<const Rect> boxes) {
    double area = 0;
    for (const Rect& box : boxes) area += AreaOf(box);
    return area;
}

/// Joins the two boxes whose box together is the least larger than they are; the two may then overlap others.
void JoinClosest(std::vector<Rect>& boxes) {
    const auto joined = [&](size_t one, size_t other) {
        return boxes[one].Including(boxes[other].min).Including(boxes[other].max);
    };
    std::pair<size_t, size_t> closest{0, 1};
    double leastGrowth = std::numeric_limits<double>::max();
    for (size_t one = 0; one < boxes.size(); ++one) {
        for (size_t other = one + 1; other < boxes.size(); ++other) {
            const double growth = AreaOf(joined(one, other)) - AreaOf(boxes[one]) - AreaOf(boxes[other]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                closest = {one, other};
            }
        }
    }
    boxes[closest.first] = joined(closest.first, closest.second);
    boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(closest.second));
}

}  // namespace

InterfacePlan::Frame InterfacePlan::Follow(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                                           std::span<const Rect> opaque, size_t first, Vec2 size) const {
    if (!rules_.holdsInterface) return {};
    if (std::vector<Band> bands = WithHeld(drawn, reaches, first, size); !bands.empty())
        return {.bands = std::move(bands), .asHeld = true};
    Frame frame{.bands = WithSteady(drawn, reaches, first, size)};
    std::vector<Rect> heldReaches;
    std::vector<Rect> heldOpaque;
    double spared = 0;
    for (size_t place = first; place < frame.bands.size(); ++place) {
        if (frame.bands[place] != Band::Held) continue;
        frame.held.push_back({drawn[place], reaches[place]});
        heldReaches.push_back(reaches[place]);
        heldOpaque.push_back(opaque[place]);
        frame.places.push_back(place);
        spared += AreaOf(reaches[place]);
    }
    frame.boxes = Split(heldReaches, heldOpaque, size);
    // Laying a pixel over costs about what drawing one does.
    if (frame.places.empty() || spared <= AreaOf(frame.boxes.blended) + AreaOf(frame.boxes.opaque)) return {};
    frame.repainted = Changed(frame.held, size);
    return frame;
}

void InterfacePlan::Followed(std::span<const DrawnQuad> drawn, size_t first, Frame frame, bool painted) {
    if (!rules_.holdsInterface) return;
    ages_.Age(drawn.subspan(first));
    if (frame.asHeld) return;
    if (!painted) {
        held_.clear();
        return;
    }
    held_ = std::move(frame.held);
    boxes_ = std::move(frame.boxes);
}

InterfacePlan::Boxes InterfacePlan::Split(std::span<const Rect> reaches, std::span<const Rect> opaque, Vec2 size) {
    // A quad drawn over an opaque pixel leaves it opaque.
    Squares wholly(size);
    for (const Rect& painted : opaque) {
        if (!painted.IsEmpty()) wholly.MarkWhere(painted, [&](const Rect& square) { return painted.Encloses(square); });
    }
    Squares partly(size);
    for (const Rect& reach : reaches)
        partly.MarkWhere(reach, [&](const Rect& square) { return !wholly.AnyMarked(square); });
    return {partly.Boxes(), wholly.Boxes()};
}

std::optional<std::vector<Rect>> InterfacePlan::Changed(const std::vector<HeldQuad>& now, Vec2 size) const {
    if (held_.empty()) return std::nullopt;
    // What is held in both, in the order of each, and what is held in only one.
    std::vector<Rect> differ;
    const auto common = [&](const std::vector<HeldQuad>& from, const std::vector<HeldQuad>& other) {
        std::unordered_map<DrawnQuad, int, QuadAges::Hash> counts;
        for (const HeldQuad& held : other) ++counts[held.quad];
        std::vector<DrawnQuad> both;
        for (const HeldQuad& held : from) {
            if (int& count = counts[held.quad]; count > 0) {
                --count;
                both.push_back(held.quad);
            } else {
                differ.push_back(held.reach);
            }
        }
        return both;
    };
    if (common(held_, now) != common(now, held_)) return std::nullopt;
    std::vector<Rect> boxes = BoxesRound(differ, size);
    if (boxes.size() > kMostBoxesJoined) return std::nullopt;
    while (boxes.size() > kMostRepainted) JoinClosest(boxes);
    if (AreaOf(boxes) > size.x * size.y * kMostRepaintedShare) return std::nullopt;
    return boxes;
}

std::vector<Band> InterfacePlan::WithHeld(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, size_t first,
                                          Vec2 size) const {
    if (held_.empty()) return {};
    auto next = held_.begin();
    const auto isNextHeld = [&](size_t place) {
        if (next == held_.end() || !(next->quad == drawn[place])) return false;
        ++next;
        return true;
    };
    std::vector<Band> bands = Sort(reaches, first, size, isNextHeld, /*strictly=*/true);
    return next == held_.end() ? bands : std::vector<Band>{};
}

int InterfacePlan::AgeThisFrame(const DrawnQuad& quad) const {
    return ages_.Last(quad) + 1;
}

std::vector<Band> InterfacePlan::WithSteady(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                                            size_t first, Vec2 size) const {
    // Light added to what lies under a quad is cut off where a pixel is full, which a texture of its own cannot
    // know, so it is never held; nor is a quad that the texture would not take in pixel for pixel as the window.
    const auto isSteady = [&](size_t place) {
        const DrawnQuad& quad = drawn[place];
        return quad.kind.blend != BlendMode::Additive && rules_.DrawnAlikeInTextures(quad.corners.data()) &&
               AgeThisFrame(quad) >= kSteadyFrames;
    };
    return Sort(reaches, first, size, isSteady, /*strictly=*/false);
}
