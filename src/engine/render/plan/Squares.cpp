#include "engine/render/plan/Squares.h"

Squares::Squares(Vec2 size)
    : size_(size),
      columns_((static_cast<int>(size.x) + kSide - 1) / kSide),
      rows_((static_cast<int>(size.y) + kSide - 1) / kSide),
      marked_(static_cast<size_t>(columns_ * rows_), false) {}

void Squares::Mark(const Rect& reach) {
    Each(reach, [&](size_t square) {
        marked_[square] = true;
        return false;
    });
}

bool Squares::AnyMarked(const Rect& reach) const {
    return Each(reach, [&](size_t square) { return static_cast<bool>(marked_[square]); });
}

Rect Squares::PixelsOf(size_t square) const {
    const int column = static_cast<int>(square) % columns_;
    const int row = static_cast<int>(square) / columns_;
    return Rect{{static_cast<float>(column * kSide), static_cast<float>(row * kSide)},
                {static_cast<float>((column + 1) * kSide), static_cast<float>((row + 1) * kSide)}}
        .Intersection({{0, 0}, size_});
}

std::vector<Rect> Squares::Boxes() const {
    // Runs of marked squares along each row, each joined to the same run of the row above.
    std::vector<Rect> boxes;
    std::vector<size_t> open;
    for (int row = 0; row < rows_; ++row) {
        std::vector<size_t> stillOpen;
        for (int column = 0; column < columns_;) {
            if (!Marked(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns_ && Marked(column, row)) ++column;
            const Rect run = PixelsOf(static_cast<size_t>(row * columns_ + start))
                                 .Including(PixelsOf(static_cast<size_t>(row * columns_ + column - 1)).max);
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
        open = std::move(stillOpen);
    }
    return boxes;
}
