#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

/// The window as a grid of squares, each marked or not: a coarse record of where something is, which gives boxes
/// round the marked squares.
class Squares {
public:
    /// Fine enough to leave out most of what is not marked, coarse enough for a few boxes.
    static constexpr int kSide = 8;

    explicit Squares(Vec2 size);

    void Mark(const Rect& reach);
    /// Whether any square that `reach`, in whole pixels, takes in is marked.
    bool AnyMarked(const Rect& reach) const;
    /// Marks each square within `reach` for which `marks` (given the square's pixels) is true.
    template <class Marks>
    void MarkWhere(const Rect& reach, Marks marks) {
        Each(reach, [&](size_t square) {
            if (marks(PixelsOf(square))) marked_[square] = true;
            return false;
        });
    }
    /// Boxes round the marked squares, within the window.
    std::vector<Rect> Boxes() const;

private:
    bool Marked(int column, int row) const { return marked_[static_cast<size_t>(row * columns_ + column)]; }
    Rect PixelsOf(size_t square) const;
    /// Calls `visit` for each square that `reach` takes in, until it returns true; returns whether it did.
    template <class Visit>
    bool Each(const Rect& reach, Visit visit) const {
        const int left = std::max(0, static_cast<int>(reach.min.x) / kSide);
        const int right = std::min(columns_ - 1, (static_cast<int>(std::ceil(reach.max.x)) - 1) / kSide);
        const int top = std::max(0, static_cast<int>(reach.min.y) / kSide);
        const int bottom = std::min(rows_ - 1, (static_cast<int>(std::ceil(reach.max.y)) - 1) / kSide);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                if (visit(static_cast<size_t>(row * columns_ + column))) return true;
            }
        }
        return false;
    }

    Vec2 size_;
    int columns_;
    int rows_;
    std::vector<bool> marked_;
};
