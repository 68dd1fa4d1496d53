/*
 * Keeps the grid as rows of 64-bit words, one bit a square, and does its work a word at a time. A
 * reach in pixels becomes a run of columns and rows, and `MaskOf` turns the run into bits for each
 * word it crosses. Marking only ever adds bits. `Boxes` reads the runs back through `NextColumn`
 * and stacks equal ones into rectangles.
 */
#include "engine/render/plan/Squares.h"

#include <algorithm>
#include <bit>

// Sizes round up, so a window 100 wide has 13 columns, the last only 4 pixels wide, in one word a
// row. The counts build on each other in the order the fields are declared.
Squares::Squares(Vec2 size)
    : size_(size),
      columns_((static_cast<int>(size.x) + kSide - 1) / kSide),
      rows_((static_cast<int>(size.y) + kSide - 1) / kSide),
      wordsPerRow_((columns_ + kBitsPerWord - 1) / kBitsPerWord),
      marked_(static_cast<size_t>(std::max(0, rows_ * wordsPerRow_)), 0) {}

// The word must overlap the run, as otherwise a shift could leave its range; callers go only from
// `left / 64` to `right / 64`. Columns 60 to 70 give bits 60 to 63 of word 0 and bits 0 to 6 of
// word 1.
Squares::Word Squares::MaskOf(int word, int left, int right) {
    const int first = std::max(left - word * kBitsPerWord, 0);
    const int last = std::min(right - word * kBitsPerWord, kBitsPerWord - 1);
    // Shifting a 64-bit word by 64 is undefined, so a run that reaches the top bit takes the full
    // mask instead.
    const Word upToLast = last == kBitsPerWord - 1 ? ~Word{0} : (Word{1} << (last + 1)) - 1;
    return upToLast & ~((Word{1} << first) - 1);
}

void Squares::SetRange(Word* words, int left, int right) {
    for (int word = left / kBitsPerWord; word <= right / kBitsPerWord; ++word) words[word] |= MaskOf(word, left, right);
}

void Squares::Mark(const Rect& reach) {
    const Span span = SpanOf(reach);
    if (span.left > span.right) return;
    for (int row = span.top; row <= span.bottom; ++row) SetRange(RowOf(row), span.left, span.right);
}

void Squares::MarkUncovered(const Rect& reach, std::span<const Rect> over) {
    const Span span = SpanOf(reach);
    if (span.left > span.right) return;
    // What `reach` takes in of a square: the same top and bottom along a row, and sides that never step back from
    // one column to the next, so the columns that a rectangle encloses are a run from the first whose left side lies
    // within its own to the last whose right side does.
    const auto seenOf = [&](int column, int row) { return PixelsOf(column, row).Intersection(reach); };
    // A binary search, which needs `holds` to be false up to some column and true from there on.
    // It gives `span.right + 1` when no column passes.
    const auto firstFrom = [&](int row, auto holds) {
        int low = span.left;
        int high = span.right + 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (holds(seenOf(middle, row))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    // Worked out apart from the grid, so that clearing covered columns can't wipe marks made by
    // earlier calls.
    std::vector<Word> uncovered(static_cast<size_t>(wordsPerRow_));
    for (int row = span.top; row <= span.bottom; ++row) {
        std::fill(uncovered.begin(), uncovered.end(), 0);
        SetRange(uncovered.data(), span.left, span.right);
        const Rect first = seenOf(span.left, row);
        for (const Rect& painted : over) {
            // The squares of a row share top and bottom, so the first one decides for the whole
            // row.
            if (!(first.min.y >= painted.min.y && first.max.y <= painted.max.y)) continue;
            const int from = firstFrom(row, [&](const Rect& seen) { return seen.min.x >= painted.min.x; });
            // The last enclosed column is the one before the first that sticks out. With a reach
            // from 4 to 40 and a rectangle from 8 to 30, `from` is 1 and `to` is 2, so columns 0,
            // 3 and 4 stay uncovered.
            const int to = firstFrom(row, [&](const Rect& seen) { return !(seen.max.x <= painted.max.x); }) - 1;
            for (int word = from / kBitsPerWord; from <= to && word <= to / kBitsPerWord; ++word)
                uncovered[static_cast<size_t>(word)] &= ~MaskOf(word, from, to);
        }
        Word* words = RowOf(row);
        for (int word = 0; word < wordsPerRow_; ++word) words[word] |= uncovered[static_cast<size_t>(word)];
    }
}

int Squares::NextColumn(int row, int column, bool marked) const {
    const Word* words = RowOf(row);
    while (column < columns_) {
        const int word = column / kBitsPerWord;
        // The shift drops the columns before `column` and fills with zeros from the top, so zero
        // means no match in the rest of this word.
        const Word bits = (marked ? words[word] : ~words[word]) >> (column % kBitsPerWord);
        // Bits past the last column are never set and so match a search for unmarked squares; the
        // minimum keeps the answer within the grid.
        if (bits != 0) return std::min(columns_, column + std::countr_zero(bits));
        column = (word + 1) * kBitsPerWord;
    }
    return columns_;
}

bool Squares::AnyMarked(const Rect& reach) const {
    const Span span = SpanOf(reach);
    if (span.left > span.right) return false;
    for (int row = span.top; row <= span.bottom; ++row) {
        const Word* words = RowOf(row);
        for (int word = span.left / kBitsPerWord; word <= span.right / kBitsPerWord; ++word) {
            if (words[word] & MaskOf(word, span.left, span.right)) return true;
        }
    }
    return false;
}

std::vector<Rect> Squares::Boxes() const {
    // Runs of marked squares along each row, each joined to the same run of the row above.
    std::vector<Rect> boxes;
    // Indices of the boxes that reached the row above; only these may grow. They are indices
    // because `boxes` may move its contents as it grows.
    std::vector<size_t> open;
    std::vector<size_t> stillOpen;
    for (int row = 0; row < rows_; ++row) {
        stillOpen.clear();
        for (int column = NextColumn(row, 0, true); column < columns_; column = NextColumn(row, column, true)) {
            const int start = column;
            column = NextColumn(row, column, false);
            const Rect run = PixelsOf(start, row).Including(PixelsOf(column - 1, row).max);
            const auto above = std::find_if(open.begin(), open.end(), [&](size_t box) {
                // Exact comparison works, as equal columns give equal pixels. Columns 2 to 4
                // marked in two rows make one box 16 high; a third row with columns 2 to 5 starts
                // another.
                return boxes[box].min.x == run.min.x && boxes[box].max.x == run.max.x;
            });
            if (above != open.end()) {
                boxes[*above].max.y = run.max.y;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(boxes.size());
                boxes.push_back(run);
            }
        }
        std::swap(open, stillOpen);
    }
    return boxes;
}
