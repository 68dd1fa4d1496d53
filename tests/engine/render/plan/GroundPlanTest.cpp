#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/plan/GroundPlan.h"

// What the scrolling ground holds, and what of it is painted as the camera steps, is decided from the frames alone, so
// these run with no window and no device.
namespace {

constexpr Vec2 kSize{360, 640};
constexpr Rect kView{{0, 0}, kSize};

GroundQuad Tile(const Rect& box) {
    const Pixel white{255, 255, 255, 255};
    return {nullptr,
            BlendMode::Normal,
            {{{box.min, white, {0, 0}},
              {{box.max.x, box.min.y}, white, {1, 0}},
              {box.max, white, {1, 1}},
              {{box.min.x, box.max.y}, white, {0, 1}}}},
            box};
}

double AreaOf(std::span<const GroundPiece> pieces) {
    double area = 0;
    for (const GroundPiece& piece : pieces) area += piece.window.Width() * piece.window.Height();
    return area;
}

/// Whether each piece lies, moved by its shift, within the texture.
bool InTexture(std::span<const GroundPiece> pieces) {
    const Rect texture{{0, 0}, kSize};
    return std::all_of(pieces.begin(), pieces.end(), [&](const GroundPiece& piece) {
        return texture.Encloses({piece.window.min + piece.shift, piece.window.max + piece.shift});
    });
}

/// Where the texture holds the window's pixel at `point`, as the pieces lay the window from it.
std::optional<Vec2> TextureAt(std::span<const GroundPiece> pieces, Vec2 point) {
    for (const GroundPiece& piece : pieces) {
        const Rect& box = piece.window;
        if (point.x >= box.min.x && point.x < box.max.x && point.y >= box.min.y && point.y < box.max.y)
            return point + piece.shift;
    }
    return std::nullopt;
}

// The texture holds the first quads that stay as they were, moved by whole pixels, and is painted afresh when it
// starts to; then each step of the camera paints only the strip that it uncovers, the step's length across the view.
// A step of part of a pixel, another background, a quad that changes where both frames see it, a ground not worth it,
// or a device that failed, ends what is held.
TEST(GroundPlanTest, TheGroundHeldScrollsWithTheCameraAndPaintsOnlyWhatItUncovers) {
    const Pixel dark{0, 0, 0, 255};
    const Pixel light{200, 200, 200, 255};
    const GroundQuad field = Tile({{-400, -400}, {800, 1100}});
    const GroundQuad stone = Tile({{100, 100}, {150, 150}});
    const GroundQuad movedStone = Tile({{101, 100}, {151, 150}});
    struct Frame {
        Vec2 scroll;
        std::vector<GroundQuad> quads;
        /// How many it holds, "anew" when painted afresh, and the area painted in pixels.
        const char* does;
        Pixel background{0, 0, 0, 255};
        bool worth = true;
        bool deviceFails = false;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const std::vector<GroundQuad> both{field, stone};
    const Case cases[] = {
        {"the camera steps by whole pixels",
         {{{0, 0}, both, "0"},
          {{0, 0}, both, "2 anew 230400"},
          {{0, -3}, both, "2 1080"},
          {{-5, -3}, both, "2 3200"},
          {{-5, -3}, both, "2 0"},
          // Back past where it started: the window's place in the ring wraps round the other way.
          {{10, 10}, both, "2 14085"},
          // So far that no pixel is seen in both frames.
          {{-400, 700}, both, "0"}}},
        {"by part of a pixel", {{{0, 0}, both, "0"}, {{0, 0.5f}, both, "0"}}},
        {"another background", {{{0, 0}, both, "0"}, {{0, 0}, both, "0", light}}},
        {"a quad that changes", {{{0, 0}, both, "0"}, {{0, 0}, {field, movedStone}, "1 anew 230400"}}},
        {"a quad that changes once held",
         {{{0, 0}, both, "0"}, {{0, 0}, both, "2 anew 230400"}, {{0, 0}, {field, movedStone}, "0"}}},
        {"not worth it", {{{0, 0}, both, "0"}, {{0, 0}, both, "0", dark, false}}},
        {"the device fails",
         {{{0, 0}, both, "0"}, {{0, 0}, both, "0", dark, true, true}, {{0, 0}, both, "2 anew 230400"}}},
    };
    for (const Case& one : cases) {
        GroundPlan plan;
        /// The window as the frame before laid it from the texture, and where its camera stood.
        std::vector<GroundPiece> before;
        Vec2 scrolledBefore;
        for (size_t index = 0; index < one.frames.size(); ++index) {
            const Frame& frame = one.frames[index];
            GroundFrame now{frame.quads, frame.scroll, frame.background, kView};
            const GroundPlan::Step step = plan.Follow(now, kSize, [&](size_t) { return frame.worth; });
            EXPECT_TRUE(InTexture(step.painted)) << one.name << ", frame " << index;
            const size_t held = plan.Done(std::move(now), step, !frame.deviceFails);
            std::string does = std::to_string(held);
            if (held > 0) {
                if (step.anew) does += " anew";
                does += " " + std::to_string(static_cast<int>(AreaOf(step.painted)));
            }
            EXPECT_EQ(does, frame.does) << one.name << ", frame " << index;
            if (held == 0) {
                before.clear();
                continue;
            }
            // The window is laid from the texture, wherever its place in the ring has come to.
            const std::vector<GroundPiece> pieces = plan.Pieces(kView);
            EXPECT_EQ(AreaOf(pieces), kSize.x * kSize.y) << one.name << ", frame " << index;
            EXPECT_TRUE(InTexture(pieces)) << one.name << ", frame " << index;
            // A point of the ground that both frames show, and that is not painted afresh, stays where the texture
            // held it.
            constexpr float kApart = 37;
            int moved = 0;
            for (float y = 0.5f; y < kSize.y && !before.empty() && !step.anew; y += kApart) {
                for (float x = 0.5f; x < kSize.x; x += kApart) {
                    const Vec2 earlier = Vec2{x, y} - frame.scroll + scrolledBefore;
                    if (!TextureAt(before, earlier)) continue;
                    moved += TextureAt(pieces, {x, y}) != TextureAt(before, earlier);
                }
            }
            EXPECT_EQ(moved, 0) << one.name << ", frame " << index << ": points of the ground held elsewhere";
            before = pieces;
            scrolledBefore = frame.scroll;
        }
    }
}

}  // namespace
