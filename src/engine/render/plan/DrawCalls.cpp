#include "engine/render/plan/DrawCalls.h"

#include <algorithm>

namespace {

/// How many calls back a quad may go to join one of its kind.
constexpr int kCallsLookedBack = 16;
/// A call of more quads than this that reaches near a quad counts as overlapping it, so that looking stays cheap.
constexpr size_t kQuadsCompared = 64;

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// The call that `quad` may join: the latest of its kind, with nothing after it that the quad overlaps.
DrawCalls::Call* CallToJoin(std::vector<DrawCalls::Call>& calls, const PlacedQuad& quad,
                            std::span<const PlacedQuad> quads) {
    int looked = 0;
    for (auto call = calls.rbegin(); call != calls.rend() && looked < kCallsLookedBack; ++call, ++looked) {
        if (call->kind == quad.kind && call->quads.size() < DrawCalls::kQuadsPerCall) return &*call;
        if (!Overlap(call->reach, quad.reach)) continue;
        if (call->quads.size() > kQuadsCompared) return nullptr;
        const auto overlaps = [&](int other) { return Overlap(quads[static_cast<size_t>(other)].reach, quad.reach); };
        if (std::any_of(call->quads.begin(), call->quads.end(), overlaps)) return nullptr;
    }
    return nullptr;
}

}  // namespace

std::vector<DrawCalls::Call> DrawCalls::Group(std::span<const int> shown, std::span<const PlacedQuad> quads) {
    std::vector<Call> calls;
    for (const int index : shown) {
        const PlacedQuad& quad = quads[static_cast<size_t>(index)];
        Call* call = CallToJoin(calls, quad, quads);
        if (!call) call = &calls.emplace_back(Call{quad.kind, {}, quad.reach});
        call->quads.push_back(index);
        call->reach = call->reach.Including(quad.reach.min).Including(quad.reach.max);
    }
    return calls;
}
