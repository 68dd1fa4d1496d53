#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

/// The window as a grid of squares, each marked or not: a coarse record of where something is, which gives boxes
/// round the marked squares. Each row of squares is a run of bits, so that marking and asking about a wide reach
/// take a few words a row rather than a step for each square.
class Squares {
public:
    /// Fine enough to leave out most of what is not marked, coarse enough for a few boxes.
    static constexpr int kSide = 8;

    explicit Squares(Vec2 size);

    void Mark(const Rect& reach);
    /// Whether any square that `reach`, in whole pixels, takes in is marked.
    bool AnyMarked(const Rect& reach) const;
    /// Marks each square within `reach` for which `marks` (given the square's pixels) is true, row by row from the top
    /// and each row from the left.
    template <class Marks>
    void MarkWhere(const Rect& reach, Marks marks) {
        const Span span = SpanOf(reach);
        for (int row = span.top; row <= span.bottom; ++row) {
            for (int column = span.left; column <= span.right; ++column) {
                if (marks(PixelsOf(column, row))) Set(column, row);
            }
        }
    }
    /// Marks each square within `reach` where no rectangle of `over` encloses what `reach` takes in of the square: as
    /// `MarkWhere` would with that test, in a few steps a row.
    void MarkUncovered(const Rect& reach, std::span<const Rect> over);
    /// Boxes round the marked squares, within the window.
    std::vector<Rect> Boxes() const;

private:
    using Word = uint64_t;
    static constexpr int kBitsPerWord = 64;

    /// The squares that a reach takes in, first and last of each side; none when `left > right` or `top > bottom`.
    struct Span {
        int left;
        int right;
        int top;
        int bottom;
    };

    Span SpanOf(const Rect& reach) const {
        return {std::max(0, static_cast<int>(reach.min.x) / kSide),
                std::min(columns_ - 1, (static_cast<int>(std::ceil(reach.max.x)) - 1) / kSide),
                std::max(0, static_cast<int>(reach.min.y) / kSide),
                std::min(rows_ - 1, (static_cast<int>(std::ceil(reach.max.y)) - 1) / kSide)};
    }
    /// The mask of the columns from `left` to `right` that lie in the word numbered `word`.
    static Word MaskOf(int word, int left, int right);
    /// Sets the bits of the columns from `left` to `right` in `words`, a row's.
    static void SetRange(Word* words, int left, int right);
    /// The first column from `column` on whose mark is `marked`, or `columns_` when none is.
    int NextColumn(int row, int column, bool marked) const;
    Word* RowOf(int row) { return &marked_[static_cast<size_t>(row * wordsPerRow_)]; }
    const Word* RowOf(int row) const { return &marked_[static_cast<size_t>(row * wordsPerRow_)]; }
    void Set(int column, int row) { RowOf(row)[column / kBitsPerWord] |= Word{1} << (column % kBitsPerWord); }
    Rect PixelsOf(int column, int row) const {
        return Rect{{static_cast<float>(column * kSide), static_cast<float>(row * kSide)},
                    {static_cast<float>((column + 1) * kSide), static_cast<float>((row + 1) * kSide)}}
            .Intersection({{0, 0}, size_});
    }

    Vec2 size_;
    int columns_;
    int rows_;
    int wordsPerRow_;
    std::vector<Word> marked_;
};
