#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/RendererBackend.h"
#include "engine/render/plan/FramePlanner.h"

// What a frame clears, draws, keeps and lays, in which order, is decided from its quads and the frames before, so
// these run with no window and no device.
namespace {

constexpr Rect kWindow{{0, 0}, {360, 640}};
constexpr Pixel kDark{10, 10, 30, 255};

SDL_Texture* TextureNumbered(uintptr_t number) {
    return reinterpret_cast<SDL_Texture*>(number);
}

/// A quad as a reader of the case sees it.
struct Given {
    Rect box;
    uintptr_t texture = 1;
    Cover cover = Cover::Partly;
    /// Pushed sideways along its lower side, so that two of its sides lean.
    float leaning = 0;
    /// Moved so many pixels to the right in each frame.
    float moves = 0;
    uint8_t alpha = 255;
    /// Where it may show.
    Rect clip = kWindow;
};

/// A frame: the world's ground first, then what stands on it, then the interface.
struct Scene {
    std::vector<Given> ground;
    std::vector<Given> world;
    std::vector<Given> interface;
    /// How far the camera moves the ground's quads in each frame, in whole pixels.
    Vec2 scrolls{};
};

/// The frame's quads as the batcher gathers them, kept alive while the planner looks at them.
struct Gathered {
    std::vector<PlacedQuad> quads;
    std::vector<Vertex> vertices;
    size_t groundEnds = 0;
    size_t interfaceBegins = 0;
    Vec2 scroll;

    Gathered(const Scene& scene, int frame) : scroll(scene.scrolls * static_cast<float>(frame)) {
        for (const Given& quad : scene.ground) Add(quad, frame, scroll);
        groundEnds = quads.size();
        for (const Given& quad : scene.world) Add(quad, frame);
        interfaceBegins = quads.size();
        for (const Given& quad : scene.interface) Add(quad, frame);
        if (scene.ground.empty()) groundEnds = 0;
    }

    FrameQuads Frame() { return {quads, vertices, groundEnds, scroll, interfaceBegins, kDark, kWindow}; }

private:
    void Add(const Given& quad, int frame, Vec2 scrolled = {}) {
        const Pixel tint{255, 255, 255, quad.alpha};
        const Vec2 at = Vec2{quad.moves * static_cast<float>(frame), 0} + scrolled;
        const Rect box{quad.box.min + at, quad.box.max + at};
        for (const Vertex& corner : {Vertex{box.min, tint, {0, 0}}, Vertex{{box.max.x, box.min.y}, tint, {1, 0}},
                                     Vertex{{box.max.x + quad.leaning, box.max.y}, tint, {1, 1}},
                                     Vertex{{box.min.x + quad.leaning, box.max.y}, tint, {0, 1}}})
            vertices.push_back(corner);
        // The planner works out where each quad reaches.
        quads.push_back({{TextureNumbered(quad.texture), BlendMode::Normal, quad.clip}, {}, quad.cover});
    }
};

std::string NameOf(Target target) {
    switch (target) {
        case Target::Window: return "window";
        case Target::Bottom: return "bottom";
        case Target::Ground: return "ground";
        case Target::Interface: return "held";
    }
    return "?";
}

std::string Listed(const Rect& box) {
    const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
    return "[" + whole(box.min.x) + " " + whole(box.min.y) + " " + whole(box.max.x) + " " + whole(box.max.y) + "]";
}

std::string Shifted(Vec2 shift) {
    return "+(" + std::to_string(static_cast<int>(shift.x)) + " " + std::to_string(static_cast<int>(shift.y)) + ")";
}

/// The plan's steps in words: what is drawn into, cleared, filled, drawn (so many quads) and laid (the boxes of the
/// window, each with how far on the texture holds it when that is not in place).
std::string Described(const FramePlan& plan) {
    std::string words;
    for (const FrameStep& step : plan.steps) {
        std::string word;
        if (const auto* into = std::get_if<FrameSteps::Into>(&step)) word = "into " + NameOf(into->target);
        if (std::holds_alternative<FrameSteps::Clear>(step)) word = "clear";
        if (std::holds_alternative<FrameSteps::Fill>(step)) word = "fill";
        if (const auto* draw = std::get_if<FrameSteps::Draw>(&step)) word = "draw " + std::to_string(draw->count / 4);
        if (const auto* lay = std::get_if<FrameSteps::Lay>(&step)) {
            word = "lay " + NameOf(lay->from) + (lay->weighted ? " blended" : "");
            for (const GroundPiece& piece : lay->pieces) {
                word += " " + Listed(piece.window);
                if (piece.shift != Vec2{}) word += Shifted(piece.shift);
            }
        }
        words += (words.empty() ? "" : ", ") + word;
    }
    return words;
}

/// Plans and does `frames` frames of `scene` with `planner`, and describes each.
std::vector<std::string> Planned(const Scene& scene, FramePlanner& planner, int frames) {
    std::vector<std::string> described;
    for (int frame = 0; frame < frames; ++frame) {
        Gathered gathered(scene, frame);
        SeenFrame seen = planner.See(gathered.Frame());
        FramePlan plan = planner.Plan(seen, /*keeping=*/true);
        described.push_back(Described(plan));
        planner.Done(std::move(seen), std::move(plan));
    }
    return described;
}

std::vector<std::string> Planned(const Scene& scene, const char* renderer, int frames) {
    FramePlanner planner(RendererBackend::For(renderer)->Rules());
    return Planned(scene, planner, frames);
}

// Sky and hills, a ground of one texture that covers a window and a half; a unit that walks over it.
const Given kSky{{{0, 0}, {360, 640}}};
const Given kHills{{{0, 320}, {360, 640}}};
const Given kUnit{{{100, 50}, {140, 110}}, 2, Cover::Partly, 0, 5};

// The ground is kept from the frame after the one that first draws it, up to the first quad that a texture would
// not take in as the window does: on GL, one with a side at a slant. Where the ground is not kept, the unchanged
// bottom is. The third frame shows what is laid.
TEST(FramePlannerTest, TheGroundIsKeptUpToItsFirstQuadThatATextureTakesInOtherwise) {
    const Given leaning{{{20, 400}, {200, 600}}, 1, Cover::Partly, 30};
    struct Case {
        const char* name;
        const char* renderer;
        Scene scene;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"a ground of two quads",
         "opengles2",
         {{kSky, kHills}, {kUnit}},
         {"clear, draw 2, draw 1", "into ground, fill, draw 2, into window, lay ground [0 0 360 640], draw 1",
          "lay ground [0 0 360 640], draw 1"}},
        {"a slant after them, on GL",
         "opengles2",
         {{kSky, kHills, leaning}, {kUnit}},
         {"clear, draw 3, draw 1", "into ground, fill, draw 2, into window, lay ground [0 0 360 640], draw 1, draw 1",
          "lay ground [0 0 360 640], draw 1, draw 1"}},
        {"a slant after them, elsewhere",
         "direct3d",
         {{kSky, kHills, leaning}, {kUnit}},
         {"clear, draw 3, draw 1", "into ground, fill, draw 3, into window, lay ground [0 0 360 640], draw 1",
          "lay ground [0 0 360 640], draw 1"}},
        {"a slant first, on GL: what is left is not worth a texture",
         "opengles2",
         {{kSky, leaning, kHills}, {kUnit}},
         {"clear, draw 3, draw 1", "clear, draw 3, draw 1", "clear, draw 3, draw 1"}},
        {"on the software renderer, which keeps only the bottom",
         "software",
         {{kSky, kHills, leaning}, {kUnit}},
         {"clear, draw 3, draw 1", "into bottom, clear, draw 3, into window, clear, lay bottom [0 0 360 640], draw 1",
          "clear, lay bottom [0 0 360 640], draw 1"}},
    };
    for (const Case& each : cases) EXPECT_EQ(Planned(each.scene, each.renderer, 3), each.frames) << each.name;
}

// As the camera steps by whole pixels, the ground's texture is painted only in the strip that the step uncovers, and
// the window is laid from it round the seam where the ring of the texture wraps.
TEST(FramePlannerTest, AScrollingGroundPaintsTheStripUncoveredAndIsLaidRoundTheRing) {
    const Scene scrolling{{{{{0, 0}, {1440, 640}}}, {{{0, 320}, {1440, 640}}}}, {kUnit}, {}, {-4, 0}};
    // The window moves 4 pixels on in the texture in each frame; what it then shows of the texture's first 4 columns
    // lies at the window's last.
    EXPECT_EQ(Planned(scrolling, "opengles2", 4),
              (std::vector<std::string>{
                  "clear, draw 2, draw 1",
                  "into ground, fill, draw 2, into window, lay ground [0 0 360 640], draw 1",
                  "into ground, fill, draw 2, into window, lay ground [0 0 356 640]+(4 0) [356 0 360 640]+(-356 0), "
                  "draw 1",
                  "into ground, fill, draw 2, into window, lay ground [0 0 352 640]+(8 0) [352 0 360 640]+(-352 0), "
                  "draw 1",
              }));
}

// The window is cleared under a kept ground only where it leaves some of what the quads after it leave uncovered;
// and it is laid only in the squares that no opaque quad after it paints.
TEST(FramePlannerTest, AKeptGroundIsLaidWhereTheRestLeaveItSeenAndClearedUnderOnlyWhereItLeavesAGap) {
    const Given shortSky{{{0, 0}, {360, 500}}};
    const Given shortHills{{{0, 100}, {360, 500}}};
    const auto panel = [](const Rect& box) { return Given{box, 3, Cover::Wholly}; };
    struct Case {
        const char* name;
        Scene scene;
        /// The frame that lays the ground it holds.
        std::string laid;
    };
    const Case cases[] = {
        {"over the window", {{kSky, kHills}, {kUnit}}, "lay ground [0 0 360 640], draw 1"},
        {"short of the bottom", {{shortSky, shortHills}, {kUnit}}, "clear, lay ground [0 0 360 500], draw 1"},
        {"short of the bottom, where a panel lies",
         {{shortSky, shortHills}, {kUnit, panel({{0, 500}, {360, 640}})}},
         "lay ground [0 0 360 500], draw 1, draw 1"},
        {"under a panel across the middle",
         {{kSky, kHills}, {kUnit, panel({{0, 200}, {360, 444}})}},
         "lay ground [0 0 360 200] [0 440 360 640], draw 1, draw 1"},
        {"under a panel that leaves a gap at a side",
         {{kSky, kHills}, {kUnit, panel({{0, 200}, {300, 444}})}},
         "lay ground [0 0 360 200] [296 200 360 440] [0 440 360 640], draw 1, draw 1"},
        {"under a translucent panel",
         {{kSky, kHills}, {kUnit, {{{0, 200}, {360, 444}}, 3}}},
         "lay ground [0 0 360 640], draw 1, draw 1"},
    };
    for (const Case& each : cases) EXPECT_EQ(Planned(each.scene, "opengles2", 3).back(), each.laid) << each.name;
}

// Over the frames of a battle under panels that stay: the bottom is kept at once, the panels from the half second
// after they first show. What is kept is drawn into first, then the window is cleared and laid from it, then what
// changes is drawn under what is held, what is held is laid over it, and what changes on top of it comes last.
TEST(FramePlannerTest, AFrameLaysWhatIsKeptInOrderUnderWhatChangesOverIt) {
    const std::vector<Given> panels{{{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100},
                                    {{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100},
                                    {{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100}};
    const Given blinking{{{40, 40}, {80, 80}}, 5, Cover::Partly, 0, 1};
    struct Case {
        const char* name;
        Scene scene;
        /// The frames that first show the panels, that hold them, and the frame after.
        std::vector<std::string> frames;
    };
    std::vector<Given> panelsBlinking = panels;
    panelsBlinking.push_back(blinking);
    // A unit beside the panels keeps the bottom from taking them in.
    const std::vector<Given> world{kSky, kHills, {{{250, 300}, {290, 360}}, 2, Cover::Partly, 0, 1}};
    const Case cases[] = {
        {"panels",
         {{}, world, panels},
         {"clear, draw 2, draw 1, draw 3",
          "into bottom, clear, draw 2, into window, clear, lay bottom [0 0 360 640], draw 1, draw 3",
          "clear, lay bottom [0 0 360 640], into held, fill, draw 3, into window, draw 1, lay held blended [0 0 200 "
          "200]",
          "clear, lay bottom [0 0 360 640], draw 1, lay held blended [0 0 200 200]"}},
        {"a box on them that moves",
         {{}, world, panelsBlinking},
         {"clear, draw 2, draw 1, draw 3, draw 1",
          "into bottom, clear, draw 2, into window, clear, lay bottom [0 0 360 640], draw 1, draw 3, draw 1",
          "clear, lay bottom [0 0 360 640], into held, fill, draw 3, into window, draw 1, lay held blended [0 0 200 "
          "200], draw 1",
          "clear, lay bottom [0 0 360 640], draw 1, lay held blended [0 0 200 200], draw 1"}},
    };
    // The panels have stayed long enough from the thirtieth frame on.
    const int frames[] = {0, 1, 29, 30};
    for (const Case& each : cases) {
        const std::vector<std::string> planned = Planned(each.scene, "opengles2", 31);
        std::vector<std::string> shown;
        for (const int frame : frames) shown.push_back(planned[static_cast<size_t>(frame)]);
        EXPECT_EQ(shown, each.frames) << each.name;
    }
}

// While a curtain hides the window, the world's new pictures are left to be rasterised ahead rather than held up for.
// Only one opaque quad of the interface, over all of the window within its clip, is such a curtain.
TEST(FramePlannerTest, OnlyAnOpaqueQuadOfTheInterfaceOverTheWholeWindowHidesIt) {
    const Rect beyond{{-20, -40}, {380, 700}};
    const Rect shortBelow{{0, 0}, {360, 639}};
    struct Case {
        const char* name;
        Scene scene;
        bool hides;
    };
    const Case cases[] = {
        {"no interface", {{kSky, kHills}, {kUnit}}, false},
        {"an opaque picture as large as the window", {{}, {kUnit}, {{kWindow, 3, Cover::Wholly}}}, true},
        {"a plain colour reaching past it", {{}, {kUnit}, {{beyond, 3, Cover::Plainly}}}, true},
        {"a translucent one", {{}, {kUnit}, {{kWindow, 3, Cover::Partly}}}, false},
        {"an opaque one a pixel short", {{}, {kUnit}, {{shortBelow, 3, Cover::Wholly}}}, false},
        {"an opaque one cut short by its clip",
         {{}, {kUnit}, {{beyond, 3, Cover::Wholly, 0, 0, 255, shortBelow}}},
         false},
        {"an opaque one of the world", {{}, {{kWindow, 3, Cover::Wholly}}, {kUnit}}, false},
        {"the curtain under a button", {{}, {kUnit}, {{kWindow, 3, Cover::Wholly}, kUnit}}, true},
    };
    for (const Case& each : cases) {
        Gathered gathered(each.scene, 0);
        EXPECT_EQ(
            FramePlanner::InterfaceHidesWindow(gathered.quads, gathered.vertices, gathered.interfaceBegins, kWindow),
            each.hides)
            << each.name;
    }
}

// A device may refuse to draw into a texture. The frame is then planned again with that texture refused, and the
// batcher goes on from the step that was refused, so the plan made again must be the one carried out up to there.
TEST(FramePlannerTest, AFramePlannedAgainWithATextureRefusedIsTheSameUpToIt) {
    const std::vector<Given> panels{{{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100},
                                    {{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100}};
    const Scene battle{{kSky, kHills}, {kUnit}, panels};
    struct Case {
        const char* name;
        /// Which frame, of those that begin with the same as the battle's, is planned again.
        int frame;
        Refused refused;
        const char* refusedStep;
        std::string planned;
    };
    const Case cases[] = {
        {"the ground's texture",
         1,
         {.ground = true},
         "into ground",
         "into bottom, clear, draw 2, into window, clear, lay bottom [0 0 360 640], draw 1, draw 2"},
        {"the ground's and then the bottom's",
         1,
         {.bottom = true, .ground = true},
         "into ground",
         "clear, draw 2, draw 1, draw 2"},
        {"the held interface's", 29, {.interface = true}, "into held", "lay ground [0 0 360 640], draw 1, draw 2"},
    };
    for (const Case& each : cases) {
        FramePlanner planner(RendererBackend::For("opengles2")->Rules());
        Planned(battle, planner, each.frame);
        Gathered gathered(battle, each.frame);
        const SeenFrame seen = planner.See(gathered.Frame());
        const std::string unrefused = Described(planner.Plan(seen, true));
        const std::string refused = Described(planner.Plan(seen, true, each.refused));
        EXPECT_EQ(refused, each.planned) << each.name;
        const size_t at = unrefused.find(each.refusedStep);
        ASSERT_NE(at, std::string::npos) << each.name << ": " << unrefused;
        EXPECT_EQ(refused.substr(0, at), unrefused.substr(0, at)) << each.name;
    }
}

}  // namespace

namespace {

// A frame whose texture is refused draws it into nothing, so the frame after may lay it only once it has drawn into
// it again.
TEST(FramePlannerTest, ATextureRefusedIsNotLaidByTheNextFrameBeforeItIsDrawnInto) {
    const std::vector<Given> panels{{{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100},
                                    {{{0, 0}, {200, 200}}, 4, Cover::Partly, 0, 0, 100}};
    const Scene battle{{kSky, kHills}, {kUnit}, panels};
    struct Case {
        const char* name;
        /// The frame that first draws into the texture.
        int frame;
        Refused refused;
        const char* into;
        const char* laid;
    };
    const Case cases[] = {
        {"the ground's", 1, {.ground = true}, "into ground", "lay ground"},
        {"the held interface's", 29, {.interface = true}, "into held", "lay held"},
    };
    for (const Case& each : cases) {
        FramePlanner planner(RendererBackend::For("opengles2")->Rules());
        Planned(battle, planner, each.frame);
        Gathered gathered(battle, each.frame);
        SeenFrame seen = planner.See(gathered.Frame());
        FramePlan plan = planner.Plan(seen, true, each.refused);
        planner.Done(std::move(seen), std::move(plan));
        Gathered next(battle, each.frame + 1);
        const std::string planned = Described(planner.Plan(planner.See(next.Frame()), true));
        const size_t laid = planned.find(each.laid);
        EXPECT_TRUE(laid == std::string::npos || planned.find(each.into) < laid) << each.name << ": " << planned;
    }
}

}  // namespace
