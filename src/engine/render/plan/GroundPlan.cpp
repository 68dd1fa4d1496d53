#include "engine/render/plan/GroundPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QuadCut.h"

namespace {

/// How far apart the corners of one quad may lie in two frames and still be taken for the same: the rounding of a
/// pixel's position, far finer than the 256th of a pixel to which a rasteriser places corners.
constexpr float kSamePlace = 1.f / 1024;

bool IsWhole(Vec2 step) {
    return std::abs(step.x - std::round(step.x)) < kSamePlace && std::abs(step.y - std::round(step.y)) < kSamePlace;
}

/// How far apart the texture coordinates of one corner may lie and still be taken for the same: what cutting a quad
/// at two places and then at a third leaves of rounding, a small fraction of a texel.
constexpr float kSameTexel = 1.f / (1 << 20);

bool Near(Vec2 a, Vec2 b, float by) {
    return std::abs(a.x - b.x) <= by && std::abs(a.y - b.y) <= by;
}

/// Whether two quads draw the same pixels `within` a box. A quad that the edge of a view had cut is cut again to the
/// box, so that one cut at the edge of an earlier view compares with one cut at the edge of a later.
bool Same(const GroundQuad& a, const GroundQuad& b, const Rect& within) {
    if (a.texture != b.texture || a.blend != b.blend) return false;
    std::array<Vertex, 4> one = a.corners;
    std::array<Vertex, 4> other = b.corners;
    if (QuadCut::IsUpright(one.data()) && QuadCut::IsUpright(other.data())) {
        for (auto* corners : {&one, &other})
            QuadCut::CutTo(corners->data(), within.min.x, within.min.y, within.max.x, within.max.y, &Vertex::uv);
    }
    for (size_t corner = 0; corner < one.size(); ++corner) {
        if (one[corner].color != other[corner].color || !Near(one[corner].uv, other[corner].uv, kSameTexel) ||
            !Near(one[corner].position, other[corner].position, kSamePlace))
            return false;
    }
    return true;
}

float Wrapped(float value, float side) {
    const float wrapped = std::fmod(value, side);
    return wrapped < 0 ? wrapped + side : wrapped;
}

/// A span from `from` to `to` of one axis of the window, in the texture that holds the window from `offset` on, round
/// the texture's `side`: up to two spans, each with how far on the texture holds it.
std::vector<std::pair<std::pair<float, float>, float>> Spans(float from, float to, float offset, float side) {
    if (from + offset >= side) return {{{from, to}, offset - side}};
    if (to + offset <= side) return {{{from, to}, offset}};
    return {{{from, side - offset}, offset}, {{side - offset, to}, offset - side}};
}

/// What of `window` lies outside `kept`, which holds one of its corners: a band across it and one beside `kept`.
std::vector<Rect> Outside(const Rect& window, const Rect& kept) {
    std::vector<Rect> strips;
    if (kept.min.y > window.min.y) strips.push_back({window.min, {window.max.x, kept.min.y}});
    if (kept.max.y < window.max.y) strips.push_back({{window.min.x, kept.max.y}, window.max});
    if (kept.min.x > window.min.x) strips.push_back({{window.min.x, kept.min.y}, {kept.min.x, kept.max.y}});
    if (kept.max.x < window.max.x) strips.push_back({{kept.max.x, kept.min.y}, {window.max.x, kept.max.y}});
    return strips;
}

}  // namespace

GroundPlan::Step GroundPlan::Follow(const GroundFrame& now, Vec2 size, const Worth& worth) const {
    if (held_) {
        const size_t held = Following(*held_, now, /*wholly=*/true);
        if (held > 0 && worth(held)) return Scroll(held_->scroll, held, now);
    } else if (last_) {
        const size_t held = Following(*last_, now, /*wholly=*/false);
        if (held > 0 && worth(held)) return {held, true, true, {{{{0, 0}, size}, {}}}, {}, size};
    }
    return {};
}

size_t GroundPlan::Done(GroundFrame now, const Step& step, bool done) {
    const size_t held = done ? step.held : 0;
    if (held > 0) {
        offset_ = step.offset;
        size_ = step.size;
        now.quads.resize(held);
        held_ = std::move(now);
        last_.reset();
    } else {
        last_ = std::move(now);
        held_.reset();
    }
    return held;
}

size_t GroundPlan::Following(const GroundFrame& before, const GroundFrame& now, bool wholly) {
    if (before.background != now.background || before.view != now.view || !IsWhole(now.scroll - before.scroll))
        return 0;
    const Rect both = Moved(before.view, -before.scroll).Intersection(Moved(now.view, -now.scroll));
    if (both.IsEmpty()) return 0;
    // Each pixel that both frames show must be drawn by the same quads, in the same order. Quads seen only now are
    // painted afresh.
    const auto seenInBoth = [&](const GroundQuad& quad) { return !quad.reach.Intersection(both).IsEmpty(); };
    auto earlier = before.quads.begin();
    size_t count = 0;
    for (; count < now.quads.size(); ++count) {
        if (!seenInBoth(now.quads[count])) continue;
        earlier = std::find_if(earlier, before.quads.end(), seenInBoth);
        if (earlier == before.quads.end() || !Same(*earlier, now.quads[count], both)) {
            break;
        }
        ++earlier;
    }
    if (wholly && std::any_of(earlier, before.quads.end(), seenInBoth)) return 0;
    return count;
}

GroundPlan::Step GroundPlan::Scroll(Vec2 from, size_t held, const GroundFrame& now) const {
    const Vec2 step{std::round(now.scroll.x - from.x), std::round(now.scroll.y - from.y)};
    if (step == Vec2{}) return {held, false, false, {}, offset_, size_};
    // What the window showed at a pixel, it now shows `step` further on.
    const Vec2 offset{Wrapped(offset_.x - step.x, size_.x), Wrapped(offset_.y - step.y, size_.y)};
    Step scrolled{held, true, false, {}, offset, size_};
    // The texture holds only what the view shows.
    for (const Rect& strip : Outside(now.view, now.view.Intersection(Moved(now.view, step)))) {
        for (const GroundPiece& piece : PiecesAt(strip, offset, size_)) scrolled.painted.push_back(piece);
    }
    return scrolled;
}

std::vector<GroundPiece> GroundPlan::PiecesAt(const Rect& window, Vec2 offset, Vec2 size) {
    std::vector<GroundPiece> pieces;
    for (const auto& [across, x] : Spans(window.min.x, window.max.x, offset.x, size.x)) {
        for (const auto& [down, y] : Spans(window.min.y, window.max.y, offset.y, size.y))
            pieces.push_back({{{across.first, down.first}, {across.second, down.second}}, {x, y}});
    }
    return pieces;
}
