#include "engine/render/plan/QuadAges.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int32_t kNone = -1;
/// Slots for each entry at most: probes stay short.
constexpr size_t kSlotsPerEntry = 2;
constexpr size_t kFewestSlots = 16;

/// The first slot to try for `hash` among `slots`, a power of two. The hash's low bits vary little, since the
/// corners of most quads lie on whole pixels and leave the low bits of their floats clear, so its bits are spread over
/// the slot first (Fibonacci hashing).
size_t SlotOf(size_t hash, size_t slots) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15u;
    const int bits = std::countr_zero(slots);
    return bits == 0 ? 0 : static_cast<size_t>((static_cast<uint64_t>(hash) * kGoldenRatio) >> (64 - bits));
}

}  // namespace

size_t QuadAges::Hash::operator()(const DrawnQuad& quad) const {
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

void QuadAges::Table::Reset(size_t most) {
    entries.clear();
    entries.reserve(most);
    slots.assign(std::max(kFewestSlots, std::bit_ceil(most * kSlotsPerEntry)), kNone);
}

int32_t QuadAges::Table::Find(const DrawnQuad& quad, size_t hash) const {
    if (slots.empty()) return kNone;
    const size_t mask = slots.size() - 1;
    for (size_t slot = SlotOf(hash, slots.size());; slot = (slot + 1) & mask) {
        ++tried;
        const int32_t place = slots[slot];
        if (place == kNone) return kNone;
        const Entry& entry = entries[static_cast<size_t>(place)];
        if (entry.hash == hash && entry.quad == quad) return place;
    }
}

void QuadAges::Table::Add(const DrawnQuad& quad, size_t hash, int age) {
    const size_t mask = slots.size() - 1;
    size_t slot = SlotOf(hash, slots.size());
    while (slots[slot] != kNone) slot = (slot + 1) & mask;
    slots[slot] = static_cast<int32_t>(entries.size());
    entries.push_back({quad, hash, age});
}

int32_t QuadAges::FindLast(const DrawnQuad& quad, size_t& hash) const {
    int32_t place = kNone;
    if (hint_ < last_.entries.size() && last_.entries[hint_].quad == quad) {
        place = static_cast<int32_t>(hint_);
        hash = last_.entries[hint_].hash;
    } else {
        hash = Hash()(quad);
        place = last_.Find(quad, hash);
    }
    if (place != kNone) hint_ = static_cast<size_t>(place) + 1;
    return place;
}

int QuadAges::Last(const DrawnQuad& quad) const {
    size_t hash = 0;
    const int32_t place = FindLast(quad, hash);
    return place == kNone ? 0 : last_.entries[static_cast<size_t>(place)].age;
}

void QuadAges::Age(std::span<const DrawnQuad> drawn) {
    next_.Reset(drawn.size());
    hint_ = 0;
    for (const DrawnQuad& quad : drawn) {
        size_t hash = 0;
        const int32_t place = FindLast(quad, hash);
        if (next_.Find(quad, hash) != kNone) continue;
        next_.Add(quad, hash, place == kNone ? 1 : last_.entries[static_cast<size_t>(place)].age + 1);
    }
    std::swap(last_, next_);
    hint_ = 0;
}
