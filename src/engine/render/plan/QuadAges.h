#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/plan/Quads.h"

/// How many frames running each quad of the last frame aged had been drawn just so. A frame mostly draws what the
/// last one drew in the same order, so each quad is first sought where the one before it left off, and only then by
/// its hash; the quads are kept in flat arrays that the frames reuse.
class QuadAges {
public:
    struct Hash {
        size_t operator()(const DrawnQuad& quad) const;
    };

    /// How many frames running `quad` had been drawn just so by the last frame aged; 0 when that frame lacked it.
    int Last(const DrawnQuad& quad) const;
    /// Ages each of the frame's quads by one frame, the same quad drawn twice once, and forgets those it lacks.
    void Age(std::span<const DrawnQuad> drawn);
    /// How many slots the look-ups by hash have tried so far: about one a quad, while the hashes spread.
    size_t SlotsTried() const { return last_.tried + next_.tried; }

private:
    struct Entry {
        DrawnQuad quad;
        size_t hash;
        int age;
    };
    /// Entries in order, and an index of them by hash: open addressing in a power of two of slots.
    struct Table {
        std::vector<Entry> entries;
        std::vector<int32_t> slots;
        mutable size_t tried = 0;

        void Reset(size_t most);
        /// The place of `quad` in `entries`, or -1.
        int32_t Find(const DrawnQuad& quad, size_t hash) const;
        void Add(const DrawnQuad& quad, size_t hash, int age);
    };
    /// The place of `quad` among the last frame's entries, or -1; sets `hash` to its hash.
    int32_t FindLast(const DrawnQuad& quad, size_t& hash) const;

    Table last_;
    Table next_;
    /// Where the last look-up left off among the last frame's entries: where the next quad most likely is.
    mutable size_t hint_ = 0;
};
