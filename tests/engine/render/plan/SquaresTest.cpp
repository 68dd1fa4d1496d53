#include <gtest/gtest.h>

#include <random>

#include "engine/render/plan/Squares.h"

namespace {

constexpr int kSide = Squares::kSide;

/// The squares that some whole pixel of `reach` lies in, worked out pixel by pixel: a pixel's column `x` is taken in
/// from the whole pixel where the reach begins up to the last that it touches.
std::vector<std::vector<bool>> SquaresTakenIn(const Rect& reach, Vec2 size) {
    const int columns = (static_cast<int>(size.x) + kSide - 1) / kSide;
    const int rows = (static_cast<int>(size.y) + kSide - 1) / kSide;
    std::vector<std::vector<bool>> taken(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(columns)));
    for (int y = std::max(0, static_cast<int>(reach.min.y)); y < std::min(rows * kSide, int(std::ceil(reach.max.y)));
         ++y) {
        for (int x = std::max(0, static_cast<int>(reach.min.x));
             x < std::min(columns * kSide, int(std::ceil(reach.max.x))); ++x)
            taken[static_cast<size_t>(y / kSide)][static_cast<size_t>(x / kSide)] = true;
    }
    return taken;
}

Rect SquareAt(int column, int row) {
    return {{float(column * kSide) + 0.5f, float(row * kSide) + 0.5f},
            {float(column * kSide) + 1, float(row * kSide) + 1}};
}

// Marks and questions over reaches of fractional and whole pixels, in a window whose rows take three words and whose
// last squares are cut by its edge: each square is marked as the pixels say, and the boxes cover the marked squares
// once each, within the window, and nothing else.
TEST(SquaresTest, MarksAsThePixelsSayAndBoxesCoverWhatIsMarked) {
    for (const Vec2 size : {Vec2{1080, 300}, Vec2{540, 100}, Vec2{64, 24}}) {
        const int columns = (static_cast<int>(size.x) + kSide - 1) / kSide;
        const int rows = (static_cast<int>(size.y) + kSide - 1) / kSide;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-20, size.x + 20);
        std::uniform_real_distribution<float> down(-20, size.y + 20);
        Squares squares(size);
        std::vector<std::vector<bool>> marked(static_cast<size_t>(rows),
                                              std::vector<bool>(static_cast<size_t>(columns)));
        for (int mark = 0; mark < 60; ++mark) {
            float left = std::round(across(random) * 2) / 2;
            float top = std::round(down(random) * 2) / 2;
            const Rect reach{{left, top},
                             {left + std::abs(across(random)) / 4 + 1, top + std::abs(down(random)) / 4 + 1}};
            // A reach wholly before the window's first column or row is not asked about.
            if (reach.max.x <= 0 || reach.max.y <= 0) continue;
            const std::vector<std::vector<bool>> taken = SquaresTakenIn(reach, size);
            bool anyTaken = false;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column)
                    anyTaken |= taken[size_t(row)][size_t(column)] && marked[size_t(row)][size_t(column)];
            }
            ASSERT_EQ(squares.AnyMarked(reach), anyTaken) << "reach " << mark << " in " << size.x << "x" << size.y;
            squares.Mark(reach);
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column)
                    marked[size_t(row)][size_t(column)] =
                        marked[size_t(row)][size_t(column)] || taken[size_t(row)][size_t(column)];
            }
        }
        const std::vector<Rect> boxes = squares.Boxes();
        for (const Rect& box : boxes) EXPECT_TRUE((Rect{{0, 0}, size}.Encloses(box)));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Rect square = SquareAt(column, row);
                const auto covering =
                    std::count_if(boxes.begin(), boxes.end(), [&](const Rect& box) { return box.Encloses(square); });
                EXPECT_EQ(covering, marked[size_t(row)][size_t(column)] ? 1 : 0) << "square " << column << "," << row;
            }
        }
    }
}

}  // namespace

namespace {

// Marking the squares that no rectangle of a set encloses, within a reach, row by row, marks those that a test of
// each square marks: for reaches and rectangles on whole and half pixels that cut squares and the window's edge.
TEST(SquaresTest, MarksTheSquaresLeftUncoveredAsATestOfEachWould) {
    std::mt19937 random(11);
    for (const Vec2 size : {Vec2{540, 964}, Vec2{1080, 200}}) {
        std::uniform_real_distribution<float> across(-10, size.x + 10);
        std::uniform_real_distribution<float> down(-10, size.y + 10);
        const auto box = [&] {
            const Vec2 one{std::round(across(random) * 2) / 2, std::round(down(random) * 2) / 2};
            const Vec2 other{std::round(across(random) * 2) / 2, std::round(down(random) * 2) / 2};
            return Rect{{std::min(one.x, other.x), std::min(one.y, other.y)},
                        {std::max(one.x, other.x) + 1, std::max(one.y, other.y) + 1}};
        };
        for (int round = 0; round < 40; ++round) {
            const Rect reach = round == 0 ? Rect{{0, 0}, size} : box();
            std::vector<Rect> over;
            for (int painted = round % 7; painted < 12; ++painted) over.push_back(box());
            Squares eachTested(size);
            eachTested.MarkWhere(reach, [&](const Rect& square) {
                const Rect seen = square.Intersection(reach);
                return std::none_of(over.begin(), over.end(),
                                    [&](const Rect& painted) { return painted.Encloses(seen); });
            });
            Squares byRows(size);
            byRows.MarkUncovered(reach, over);
            EXPECT_EQ(byRows.Boxes(), eachTested.Boxes()) << "round " << round << " in " << size.x << "x" << size.y;
        }
    }
}

}  // namespace
