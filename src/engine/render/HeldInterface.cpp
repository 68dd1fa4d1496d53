#include "engine/render/HeldInterface.h"

#include <SDL_render.h>

#include <bit>

#include <limits>

#include "engine/core/FrameCosts.h"
#include "engine/render/QuadCut.h"
#include "engine/render/Squares.h"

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

/// Blends colour that is already weighted by its cover.
SDL_BlendMode Weighted() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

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

size_t HeldInterface::HashDrawn::operator()(const DrawnQuad& quad) const {
    constexpr size_t kPrime = 1099511628211u;
    size_t hash = std::hash<const void*>()(quad.kind.texture) ^ static_cast<size_t>(quad.kind.blend);
    const auto mix = [&](size_t value) { hash = hash * kPrime ^ value; };
    for (const Vertex& corner : quad.corners) {
        // Both zeros are equal, so they hash alike.
        for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y})
            mix(value == 0 ? 0 : std::bit_cast<uint32_t>(value));
        mix(static_cast<size_t>(corner.color.r) << 24 | corner.color.g << 16 | corner.color.b << 8 | corner.color.a);
    }
    return hash;
}

HeldInterface::~HeldInterface() {
    Drop();
}

void HeldInterface::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    held_.clear();
}

std::vector<Band> HeldInterface::Follow(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                                        std::span<const Rect> opaque, size_t first, Vec2 size, const Painting& paint) {
    Age(drawn.subspan(first));
    if (std::vector<Band> bands = WithHeld(drawn, reaches, first, size); !bands.empty()) return bands;
    std::vector<Band> bands = WithSteady(drawn, reaches, first, size);
    std::vector<HeldQuad> now;
    std::vector<Rect> nowReaches;
    std::vector<Rect> nowOpaque;
    std::vector<size_t> places;
    double spared = 0;
    for (size_t place = first; place < bands.size(); ++place) {
        if (bands[place] != Band::Held) continue;
        now.push_back({drawn[place], reaches[place]});
        nowReaches.push_back(reaches[place]);
        nowOpaque.push_back(opaque[place]);
        places.push_back(place);
        spared += AreaOf(reaches[place]);
    }
    Boxes boxes = Split(nowReaches, nowOpaque, size);
    // Laying a pixel over costs about what drawing one does.
    if (places.empty() || spared <= AreaOf(boxes.blended) + AreaOf(boxes.opaque) || !MakeTexture(size) ||
        SDL_SetRenderTarget(renderer_, texture_) != 0) {
        held_.clear();
        return {};
    }
    Repaint(now, places, size, paint);
    SDL_SetRenderTarget(renderer_, nullptr);
    held_ = std::move(now);
    boxes_ = std::move(boxes);
    return bands;
}

HeldInterface::Boxes HeldInterface::Split(std::span<const Rect> reaches, std::span<const Rect> opaque, Vec2 size) {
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

void HeldInterface::LayOver(const std::function<void(SDL_Texture* texture, std::span<const Rect> boxes)>& lay) const {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    lay(texture_, boxes_.opaque);
    SDL_SetTextureBlendMode(texture_, Weighted());
    lay(texture_, boxes_.blended);
}

void HeldInterface::Repaint(const std::vector<HeldQuad>& now, std::span<const size_t> places, Vec2 size,
                            const Painting& paint) const {
    const std::vector<Rect> boxes = Changed(now, size).value_or(std::vector<Rect>{{{0, 0}, size}});
    for (const Rect& box : boxes) {
        // Painting the box before leaves its clip in place.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        const SDL_Rect clear{static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Width()),
                             static_cast<int>(box.Height())};
        SDL_RenderFillRect(renderer_, &clear);
        std::vector<size_t> inBox;
        for (size_t quad = 0; quad < now.size(); ++quad) {
            if (Overlap(now[quad].reach, box)) inBox.push_back(places[quad]);
        }
        if (!inBox.empty()) paint(inBox, box);
    }
}

std::optional<std::vector<Rect>> HeldInterface::Changed(const std::vector<HeldQuad>& now, Vec2 size) const {
    if (held_.empty()) return std::nullopt;
    // What is held in both, in the order of each, and what is held in only one.
    std::vector<Rect> differ;
    const auto common = [&](const std::vector<HeldQuad>& from, const std::vector<HeldQuad>& other) {
        std::unordered_map<DrawnQuad, int, HashDrawn> counts;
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

std::vector<Band> HeldInterface::WithHeld(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, size_t first,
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

void HeldInterface::Age(std::span<const DrawnQuad> drawn) {
    ++frame_;
    for (const DrawnQuad& quad : drawn) {
        Seen& seen = ages_.try_emplace(quad, Seen{0, 0}).first->second;
        if (seen.frame == frame_) continue;
        seen.age = seen.frame + 1 == frame_ ? seen.age + 1 : 1;
        seen.frame = frame_;
    }
    std::erase_if(ages_, [&](const auto& entry) { return entry.second.frame != frame_; });
}

std::vector<Band> HeldInterface::WithSteady(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                                            size_t first, Vec2 size) const {
    // Light added to what lies under a quad is cut off where a pixel is full, which a texture of its own cannot
    // know, so it is never held; nor is a quad that the texture would not take in pixel for pixel as the window.
    const auto isSteady = [&](size_t place) {
        const DrawnQuad& quad = drawn[place];
        return quad.kind.blend != BlendMode::Additive &&
               (!upsideDown_ || QuadCut::SidesAlongAxes(quad.corners.data())) && ages_.at(quad).age >= kSteadyFrames;
    };
    return Sort(reaches, first, size, isSteady, /*strictly=*/false);
}

bool HeldInterface::MakeTexture(Vec2 size) {
    if (unable_) return false;
    if (texture_) return true;
    const FrameCosts::Section cost("making kept textures");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 static_cast<int>(size.x), static_cast<int>(size.y));
    if (!texture_ || SDL_SetTextureBlendMode(texture_, Weighted()) != 0 ||
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest) != 0) {
        unable_ = true;
        Drop();
        return false;
    }
    return true;
}
