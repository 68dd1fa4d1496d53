#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace {

constexpr Pixel kGrey{100, 100, 100, 255};
/// The bound of the drawn check: differences up to it are the rounding of the blends.
constexpr int kBound = 2;

struct Change {
    int x = 0;
    int y = 0;
    Pixel to;
};

struct Case {
    const char* what;
    std::vector<Change> changes;
    int largest = 0;
    int pixels = 0;
    Rect box;
};

Rect PixelBox(float left, float top, float right, float bottom) {
    return {{left, top}, {right, bottom}};
}

/// Frames of 7 by 5, an odd width so that no row's bytes end on a round number. Each reference is worked out by hand
/// from the pixels changed.
const Case kCases[] = {
    {"the same frame", {}, 0, 0, {}},
    {"only the alpha differs", {{3, 2, {100, 100, 100, 0}}}, 0, 0, {}},
    {"a rounding under the bound", {{0, 0, {102, 98, 100, 255}}}, 2, 0, {}},
    {"the first pixel", {{0, 0, {100, 100, 103, 255}}}, 3, 1, PixelBox(0, 0, 1, 1)},
    {"the last pixel", {{6, 4, {0, 100, 100, 255}}}, 100, 1, PixelBox(6, 4, 7, 5)},
    {"the end of one row and the start of the next",
     {{6, 1, {100, 140, 100, 255}}, {0, 2, {100, 100, 90, 255}}},
     40,
     2,
     PixelBox(0, 1, 7, 3)},
    {"a large difference beside a small one",
     {{2, 3, {100, 100, 101, 255}}, {4, 1, {250, 100, 100, 255}}},
     150,
     1,
     PixelBox(4, 1, 5, 2)},
};

TEST(BitmapTest, FramesAreComparedPixelByPixel) {
    const Bitmap frame(7, 5, kGrey);
    for (const Case& test : kCases) {
        Bitmap other = frame;
        for (const Change& change : test.changes) other.At(change.x, change.y) = change.to;
        const FramesApart apart = CompareFrames(frame, other, kBound);
        EXPECT_EQ(apart.largestDifference, test.largest) << test.what;
        EXPECT_EQ(apart.pixels, test.pixels) << test.what;
        EXPECT_EQ(apart.box, test.box) << test.what;
        EXPECT_EQ(LargestDifference(other, frame), test.largest) << test.what;
        EXPECT_EQ(PixelsApart(other, frame, kBound), test.pixels) << test.what;
        EXPECT_EQ(BoxApart(other, frame, kBound), test.box) << test.what;
    }
}

// A window drawn down to no width reads back rows that hold no pixels: there is nothing in them to compare.
TEST(BitmapTest, FramesWithoutPixelsAreAlike) {
    for (const auto& [width, height] : {std::pair{0, 3}, std::pair{0, 0}, std::pair{4, 0}}) {
        const FramesApart apart = CompareFrames(Bitmap(width, height), Bitmap(width, height), kBound);
        EXPECT_EQ(apart.largestDifference, 0) << width << "x" << height;
        EXPECT_EQ(apart.pixels, 0) << width << "x" << height;
        EXPECT_EQ(apart.box, Rect{}) << width << "x" << height;
    }
}

}  // namespace
