#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/render/plan/QuadAges.h"

namespace {

DrawnQuad At(float x, float y = 0) {
    const Pixel white{255, 255, 255, 255};
    const Rect clip{{0, 0}, {540, 960}};
    return {{nullptr, BlendMode::Normal, clip},
            {{{{x, y}, white, {0, 0}},
              {{x + 10, y}, white, {1, 0}},
              {{x + 10, y + 10}, white, {1, 1}},
              {{x, y + 10}, white, {0, 1}}}}};
}

// A quad's age is the frames running that drew it just so, to the last one aged: however the frame orders its quads,
// once for a quad drawn twice in one frame, afresh after a frame without it, and alike for both zeros.
TEST(QuadAgesTest, CountsTheFramesRunningThatDrewEachQuad) {
    const DrawnQuad a = At(0);
    const DrawnQuad b = At(20);
    const DrawnQuad c = At(40);
    const DrawnQuad negativeZero = At(-0.0f);
    struct Case {
        const char* name;
        std::vector<std::vector<DrawnQuad>> frames;
        /// The ages after the last frame: a, b, c.
        std::array<int, 3> ages;
    };
    const Case cases[] = {
        {"the same quads in the same order", {{a, b}, {a, b}, {a, b}}, {3, 3, 0}},
        {"the same quads in another order", {{a, b, c}, {c, b, a}, {b, a, c}}, {3, 3, 3}},
        {"a quad left out for a frame starts again", {{a, b}, {a}, {a, b}}, {3, 1, 0}},
        {"a quad drawn twice in a frame ages once", {{a, a, b}, {a, b, a}}, {2, 2, 0}},
        {"a quad that moves is another", {{a, At(1)}, {a, At(2)}}, {2, 0, 0}},
        {"minus zero is zero", {{negativeZero}, {a}, {negativeZero}}, {3, 0, 0}},
        {"no frame", {}, {0, 0, 0}},
        {"an empty frame forgets all", {{a, b, c}, {}}, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        QuadAges ages;
        for (const auto& frame : test.frames) ages.Age(frame);
        EXPECT_EQ((std::array{ages.Last(a), ages.Last(b), ages.Last(c)}), test.ages) << test.name;
    }
}

// Many quads, some of them new in each frame and the rest shuffled, keep their ages as a count kept for each by hand.
TEST(QuadAgesTest, KeepsTheAgesOfManyQuadsThatMoveAndChangeOrder) {
    std::mt19937 random(3);
    std::vector<DrawnQuad> quads;
    for (int quad = 0; quad < 600; ++quad) quads.push_back(At(float(quad % 40) * 12, float(quad / 40) * 12));
    std::vector<int> expected(quads.size(), 0);
    QuadAges ages;
    for (int frame = 0; frame < 20; ++frame) {
        std::vector<size_t> drawn;
        for (size_t quad = 0; quad < quads.size(); ++quad) {
            if (random() % 8 != 0) drawn.push_back(quad);
        }
        if (frame % 3 == 0) std::shuffle(drawn.begin(), drawn.end(), random);
        std::vector<DrawnQuad> frameQuads;
        for (const size_t quad : drawn) frameQuads.push_back(quads[quad]);
        ages.Age(frameQuads);
        std::vector<int> before = expected;
        std::fill(expected.begin(), expected.end(), 0);
        for (const size_t quad : drawn) expected[quad] = before[quad] + 1;
        for (size_t quad = 0; quad < quads.size(); ++quad)
            ASSERT_EQ(ages.Last(quads[quad]), expected[quad]) << "quad " << quad << " after frame " << frame;
    }
}

}  // namespace

namespace {

// Quads on whole pixels, in a grid as rows of letters and icons lie, differ only in the high bits of their floats:
// looking them up by hash, out of the order of the last frame, tries about one slot each.
TEST(QuadAgesTest, QuadsOnWholePixelsAreFoundInAFewSlotsEach) {
    std::vector<DrawnQuad> quads;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 40; ++column) quads.push_back(At(float(column * 12), float(row * 20)));
    }
    QuadAges ages;
    ages.Age(quads);
    std::reverse(quads.begin(), quads.end());
    ages.Age(quads);
    // Each quad is sought among the last frame's, but for the first, and among those already aged in its own.
    const size_t lookUps = 2 * quads.size() + quads.size() - 1;
    EXPECT_LE(ages.SlotsTried(), 2 * lookUps);
    EXPECT_EQ(ages.Last(quads.front()), 2);
}

}  // namespace
