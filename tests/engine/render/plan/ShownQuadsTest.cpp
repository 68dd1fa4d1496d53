#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/plan/DrawCalls.h"
#include "engine/render/plan/ShownQuads.h"

// Which quads show, what they leave of the ground, and how they go into draw calls are decided from the frame's quads
// alone, so these run with no window and no device.
namespace {

constexpr Rect kWindow{{0, 0}, {360, 640}};

SDL_Texture* TextureNumbered(uintptr_t number) {
    return reinterpret_cast<SDL_Texture*>(number);
}

/// A quad of the frame, given by what a reader of the case sees: where it lies, and what it does to what is under it.
struct Given {
    Rect box;
    Cover cover = Cover::Partly;
    /// Pushed sideways along its lower side, so that two of its sides lean.
    float leaning = 0;
    Rect clip = kWindow;
    uintptr_t texture = 1;
    BlendMode blend = BlendMode::Normal;
};

/// The frame of those quads, its corners four by four.
struct Frame {
    std::vector<PlacedQuad> quads;
    std::vector<Vertex> vertices;

    explicit Frame(std::span<const Given> given) {
        const Pixel white{255, 255, 255, 255};
        for (const Given& quad : given) {
            const Rect& box = quad.box;
            for (const Vertex& corner : {Vertex{box.min, white, {0, 0}}, Vertex{{box.max.x, box.min.y}, white, {1, 0}},
                                         Vertex{{box.max.x + quad.leaning, box.max.y}, white, {1, 1}},
                                         Vertex{{box.min.x + quad.leaning, box.max.y}, white, {0, 1}}})
                vertices.push_back(corner);
            // Its whole pixels within its clip, by hand: the boxes of these cases lie on whole pixels or just off
            // them.
            const Rect bounds{{std::floor(box.min.x), std::floor(box.min.y)},
                              {std::ceil(std::max(box.max.x, box.max.x + quad.leaning)), std::ceil(box.max.y)}};
            quads.push_back(
                {{TextureNumbered(quad.texture), quad.blend, quad.clip}, bounds.Intersection(quad.clip), quad.cover});
        }
    }
};

std::string Listed(std::span<const int> places) {
    std::string listed;
    for (const int place : places) listed += (listed.empty() ? "" : " ") + std::to_string(place);
    return listed;
}

// A quad shows unless it lies outside its clip or wholly under opaque quads drawn later; tiles side by side hide as
// one; an upright quad loses the side that they hide all across, its picture cut with it, but a turned one stays
// whole.
TEST(ShownQuadsTest, AQuadShowsUnlessOpaqueQuadsDrawnLaterHideIt) {
    struct Case {
        const char* name;
        std::vector<Given> quads;
        const char* shown;
        /// What is left of the first quad, and how far down its picture it now ends.
        Rect firstLeft;
        float firstPictureEnds = 1;
    };
    const Rect square{{0, 0}, {100, 100}};
    const Case cases[] = {
        {"under an opaque quad", {{square}, {{{0, 0}, {200, 200}}, Cover::Wholly}}, "1", {}},
        {"under a quad that lets it show", {{square}, {{{0, 0}, {200, 200}}}}, "0 1", square},
        {"over an opaque quad", {{{{0, 0}, {200, 200}}, Cover::Wholly}, {square}}, "0 1", {{0, 0}, {200, 200}}},
        {"outside its clip", {{square, Cover::Partly, 0, {{200, 200}, {300, 300}}}, {{{0, 0}, {10, 10}}}}, "1", {}},
        // Upright, it would lose a side to each; turned, only the two together hide it.
        {"turned, under two opaque tiles side by side",
         {{{{10, 0}, {80, 100}}, Cover::Partly, 10},
          {{{0, 0}, {50, 100}}, Cover::Wholly},
          {{{50, 0}, {100, 100}}, Cover::Wholly}},
         "1 2",
         {}},
        {"its lower half under an opaque band",
         {{square}, {{{0, 50}, {100, 100}}, Cover::Wholly}},
         "0 1",
         {{0, 0}, {100, 50}},
         0.5f},
        {"its lower half under a band that lets it show", {{square}, {{{0, 50}, {100, 100}}}}, "0 1", square},
        {"turned, its lower half under an opaque band",
         {{square, Cover::Partly, 20}, {{{0, 50}, {200, 100}}, Cover::Wholly}},
         "0 1",
         {{0, 0}, {120, 100}}},
        // An edge within a 64th of a pixel's is taken to lie on it; farther in, the pixel it crosses is not painted.
        {"under an opaque quad a sliver short of it",
         {{square}, {{{1.f / 128, 0}, {100, 100}}, Cover::Wholly}},
         "1",
         {}},
        {"under an opaque quad a tenth short of it",
         {{square}, {{{0.1f, 0}, {100, 100}}, Cover::Wholly}},
         "0 1",
         {{0, 0}, {1, 100}}},
    };
    for (const Case& one : cases) {
        Frame frame(one.quads);
        const ShownQuads::Found found = ShownQuads::Find(frame.quads, frame.vertices, 0, kWindow);
        EXPECT_EQ(Listed(found.shown), one.shown) << one.name;
        if (found.shown.empty() || found.shown.front() != 0) continue;
        EXPECT_EQ(frame.quads[0].reach, one.firstLeft) << one.name;
        if (one.quads[0].leaning == 0) {
            EXPECT_EQ(frame.vertices[2].position, one.firstLeft.max) << one.name;
            EXPECT_EQ(frame.vertices[2].uv.y, one.firstPictureEnds) << one.name;
        }
    }
}

// A first quad that paints the whole window in one colour is taken for the colour that the window is cleared to, and
// is never cut, since what hides part of it does not change that; one short of the window or that lets anything show
// is drawn.
TEST(ShownQuadsTest, AFirstQuadOfOneColourOverTheWindowIsTheBackground) {
    struct Case {
        const char* name;
        Given first;
        bool isBackground;
    };
    const Case cases[] = {
        {"plain, over the window", {kWindow, Cover::Plainly}, true},
        {"plain, beyond the window", {{{-10, -10}, {400, 700}}, Cover::Plainly}, true},
        {"plain, a pixel short", {{{0, 0}, {360, 639}}, Cover::Plainly}, false},
        {"opaque with a picture", {kWindow, Cover::Wholly}, false},
        {"letting the world show", {kWindow, Cover::Partly}, false},
    };
    for (const Case& one : cases) {
        const std::vector<Given> given{one.first, {{{0, 0}, {360, 320}}, Cover::Wholly}};
        Frame frame(given);
        const Pixel colour{10, 20, 30, 255};
        for (size_t corner = 0; corner < 4; ++corner) frame.vertices[corner].color = colour;
        ShownQuads::Found found = ShownQuads::Find(frame.quads, frame.vertices, 0, kWindow);
        const std::optional<Pixel> background =
            ShownQuads::TakeBackground(found.shown, frame.quads, frame.vertices, kWindow);
        EXPECT_EQ(background.has_value(), one.isBackground) << one.name;
        EXPECT_EQ(background.value_or(Pixel{}), one.isBackground ? colour : Pixel{}) << one.name;
        EXPECT_EQ(Listed(found.shown), one.isBackground ? "1" : "0 1") << one.name;
        if (one.isBackground) {
            EXPECT_EQ(frame.quads[0].reach, one.first.box.Intersection(kWindow)) << one.name << ": cut";
        }
    }
}

// What the quads after the ground leave of the window is where the ground shows: the opaque bands over it come off.
TEST(ShownQuadsTest, TheGroundShowsWhereTheQuadsAfterItLeaveTheWindow) {
    const std::vector<Given> given{{kWindow},
                                   {{{0, 0}, {360, 100}}, Cover::Wholly},
                                   {{{0, 600}, {360, 640}}, Cover::Wholly},
                                   {{{100, 300}, {200, 400}}, Cover::Wholly},
                                   {{{0, 200}, {360, 250}}}};
    Frame frame(given);
    const ShownQuads::Found found = ShownQuads::Find(frame.quads, frame.vertices, 1, kWindow);
    EXPECT_EQ(Listed(found.shown), "0 1 2 3 4");
    EXPECT_EQ(found.belowTheRest, (Rect{{0, 100}, {360, 600}}));
    EXPECT_EQ(found.overTheGround.size(), 3u);
    for (const Rect& painted : {given[1].box, given[2].box, given[3].box})
        EXPECT_NE(std::find(found.overTheGround.begin(), found.overTheGround.end(), painted),
                  found.overTheGround.end());
    EXPECT_EQ(ShownQuads::Find(frame.quads, frame.vertices, 0, kWindow).belowTheRest, kWindow) << "with no ground";
}

// A quad joins the latest call of its kind unless it overlaps a quad drawn in between, so that the order of what
// overlaps is kept; quads of one texture with another blending or clip are of another kind.
TEST(DrawCallsTest, AQuadJoinsAnEarlierCallOfItsKindOverNothingDrawnBetween) {
    const auto at = [](float x, uintptr_t texture) {
        return Given{{{x, 0}, {x + 10, 10}}, Cover::Partly, 0, kWindow, texture};
    };
    struct Case {
        const char* name;
        std::vector<Given> quads;
        /// Each call's quads, calls apart by a bar.
        const char* calls;
    };
    Given additive = at(40, 1);
    additive.blend = BlendMode::Additive;
    Given clipped = at(40, 1);
    clipped.clip = {{0, 0}, {100, 100}};
    const Case cases[] = {
        {"one kind", {at(0, 1), at(5, 1), at(0, 1)}, "0 1 2"},
        {"another kind between, apart", {at(0, 1), at(20, 2), at(40, 1)}, "0 2 | 1"},
        {"another kind between, overlapped", {at(0, 1), at(5, 2), at(8, 1)}, "0 | 1 | 2"},
        {"a call between whose quads lie round it", {at(50, 1), at(0, 2), at(100, 2), at(50, 1)}, "0 3 | 1 2"},
        {"the same texture blending otherwise", {at(0, 1), additive}, "0 | 1"},
        {"the same texture clipped otherwise", {at(0, 1), clipped}, "0 | 1"},
    };
    for (const Case& one : cases) {
        const Frame frame(one.quads);
        std::vector<int> all(one.quads.size());
        for (size_t place = 0; place < all.size(); ++place) all[place] = static_cast<int>(place);
        std::string listed;
        for (const DrawCalls::Call& call : DrawCalls::Group(all, frame.quads))
            listed += (listed.empty() ? "" : " | ") + Listed(call.quads);
        EXPECT_EQ(listed, one.calls) << one.name;
    }
    // A call holds so many quads at most.
    std::vector<Given> many(DrawCalls::kQuadsPerCall + 1, at(0, 1));
    const Frame frame(many);
    std::vector<int> all(many.size());
    for (size_t place = 0; place < all.size(); ++place) all[place] = static_cast<int>(place);
    const std::vector<DrawCalls::Call> calls = DrawCalls::Group(all, frame.quads);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].quads, std::vector<int>{DrawCalls::kQuadsPerCall});
}

}  // namespace
