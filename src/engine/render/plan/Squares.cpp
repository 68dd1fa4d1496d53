#include "engine/render/plan/Squares.h"

#include <algorithm>

Squares::Squares(Vec2 size)
    : size_(size),
      columns_((static_cast<int>(size.x) + kSide - 1) / kSide),
      rows_((static_cast<int>(size.y) + kSide - 1) / kSide),
      wordsPerRow_((columns_ + kBitsPerWord - 1) / kBitsPerWord),
      marked_(static_cast<size_t>(std::max(0, rows_ * wordsPerRow_)), 0) {}

Squares::Word Squares::MaskOf(int word, int left, int right) {
    const int first = std::max(left - word * kBitsPerWord, 0);
    const int last = std::min(right - word * kBitsPerWord, kBitsPerWord - 1);
    const Word upToLast = last == kBitsPerWord - 1 ? ~Word{0} : (Word{1} << (last + 1)) - 1;
    return upToLast & ~((Word{1} << first) - 1);
}

void Squares::Mark(const Rect& reach) {
    const Span span = SpanOf(reach);
    if (span.left > span.right) return;
    for (int row = span.top; row <= span.bottom; ++row) {
        Word* words = RowOf(row);
        for (int word = span.left / kBitsPerWord; word <= span.right / kBitsPerWord; ++word)
            words[word] |= MaskOf(word, span.left, span.right);
    }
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
    std::vector<size_t> open;
    std::vector<size_t> stillOpen;
    for (int row = 0; row < rows_; ++row) {
        stillOpen.clear();
        for (int column = 0; column < columns_;) {
            if (!Marked(column, row)) {
                // A word with nothing marked is passed over whole.
                const bool wordEmpty = column % kBitsPerWord == 0 && RowOf(row)[column / kBitsPerWord] == 0;
                column += wordEmpty ? kBitsPerWord : 1;
                continue;
            }
            const int start = column;
            while (column < columns_ && Marked(column, row)) ++column;
            const Rect run = PixelsOf(start, row).Including(PixelsOf(column - 1, row).max);
            const auto above = std::find_if(open.begin(), open.end(), [&](size_t box) {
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
