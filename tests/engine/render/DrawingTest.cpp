#include <SDL_render.h>

#include <chrono>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Value.h"
#include "engine/host/LeakExemption.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Clip.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/LayoutFiles.h"
#include "support/HarnessTest.h"
#include "support/VirtualDisplay.h"

namespace {

using testing::Contains;
using testing::Field;
using testing::Not;
using testing::SizeIs;

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kGreen = Color::Rgb(0x00FF00);
constexpr Color kBlue = Color::Rgb(0x0000FF);
/// Pictures rasterised aside are ready a few frames later; these bound the wait on a loaded machine.
constexpr int kFramesToWaitForAThread = 500;
constexpr std::chrono::milliseconds kWhileAThreadWorks(10);

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { SetWindowSize({360, 640}); }

    Image& AddBox(Node& parent, Color color, Vec2 position = {}, Vec2 size = {200, 200}) {
        Node& node = parent.AddChild("Box");
        node.SetAnchoredPosition(position);
        node.SetSize(size);
        auto& image = node.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    /// The strong channels at a screen point: "r", "gb", or "" for darkness.
    std::string Seen(Vec2 point) { return SeenIn(Capture(), point); }

    static std::string SeenIn(const Bitmap& frame, Vec2 point) {
        const Vec2 at = ScreenToWindow(Vec2{1.f * frame.width, 1.f * frame.height}).Apply(point);
        const Pixel pixel = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
        return std::string(pixel.r > 100 ? "r" : "") + (pixel.g > 100 ? "g" : "") + (pixel.b > 100 ? "b" : "");
    }

    /// Draws a frame, and returns the quads that it sent to be drawn.
    std::vector<Vertex> QuadsSent() {
        std::vector<Vertex> sent;
        const Lifetime recording;
        Renderer& renderer = GetWindow().GetRenderer();
        renderer.GetBatcher().OnDrawCall.Subscribe(recording, [&](const Batch& batch) {
            sent.insert(sent.end(), batch.vertices.begin(), batch.vertices.end());
        });
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return sent;
    }

    /// The window pixels that the quads sent take in, together.
    static Rect BoundsOf(const std::vector<Vertex>& vertices) {
        Rect bounds{vertices.front().position, vertices.front().position};
        for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
        return bounds;
    }

    /// Window pixels of a rectangle of the screen.
    Rect InWindow(const Rect& screen) {
        const Bitmap frame = Capture();
        return ScreenToWindow(Vec2{1.f * frame.width, 1.f * frame.height}).Apply(screen);
    }

    /// Draws a frame, and returns how many windows of pixels its calls shaded: each quad within the call's clip. The
    /// window is first filled with a colour that nothing here draws, so that a pixel which the frame leaves as it
    /// was shows as a difference from the frame drawn in full.
    double WindowsShaded() {
        SDL_Renderer* device = GetWindow().Device();
        SDL_SetRenderDrawColor(device, 255, 0, 255, 255);
        SDL_RenderClear(device);
        return WindowsShadedBy([](const Batch&) { return true; });
    }

    /// Draws a frame, and returns how many windows of pixels its calls copied from textures without blending.
    double WindowsLaidUnblended() {
        return WindowsShadedBy([](const Batch& batch) {
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
            return batch.texture && SDL_GetTextureBlendMode(batch.texture, &blend) == 0 && blend == SDL_BLENDMODE_NONE;
        });
    }

    /// Draws a frame, and returns how many windows of pixels the calls that `counts` shaded.
    double WindowsShadedBy(const std::function<bool(const Batch&)>& counts) {
        Renderer& renderer = GetWindow().GetRenderer();
        double pixels = 0;
        const Lifetime recording;
        renderer.GetBatcher().OnDrawCall.Subscribe(recording, [&](const Batch& batch) {
            if (!counts(batch)) return;
            for (size_t quad = 0; quad < batch.vertices.size(); quad += 4) {
                const Rect shaded = BoundsOf({batch.vertices.begin() + static_cast<ptrdiff_t>(quad),
                                              batch.vertices.begin() + static_cast<ptrdiff_t>(quad) + 4})
                                        .Intersection(batch.clip);
                if (!shaded.IsEmpty()) pixels += shaded.Width() * shaded.Height();
            }
        });
        renderer.DrawFrame();
        const Bitmap frame = renderer.ReadPixels();
        return pixels / (frame.width * frame.height);
    }

    /// Draws a frame, then the same frame in full, and returns the largest difference of a channel between the two.
    int DifferenceFromInFull() {
        Renderer& renderer = GetWindow().GetRenderer();
        const Bitmap frame = renderer.ReadPixels();
        renderer.KeepUnchangedBottom(false);
        renderer.DrawFrame();
        renderer.KeepUnchangedBottom(true);
        return LargestDifference(frame, renderer.ReadPixels());
    }

    /// Shows two pictures that each fill a page of their own, a frame each, which makes the atlas move the pictures
    /// still shown onto fresh pages over the frames that follow.
    void StartAMove() {
        Renderer& renderer = GetWindow().GetRenderer();
        for (const char* name : {"icon/heart-plus", "icon/plain-circle"}) {
            Image& huge = AddBox(Ui(), kBlue, {}, {4000, 4000});
            huge.SetSprite(name);
            const LeakExemption graphicsDriver;
            renderer.DrawFrame();
            huge.GetNode().SetActive(false);
        }
        // Having rasterised that much, those frames left the next page to be made ahead by one with time to spare.
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
    }

    /// Draws frames until the pictures rasterised aside are in the atlas; false if they never come.
    bool DrawUntilPicturesAheadAreIn() {
        Renderer& renderer = GetWindow().GetRenderer();
        for (int frame = 0; frame < kFramesToWaitForAThread; ++frame) {
            const LeakExemption graphicsDriver;
            renderer.DrawFrame();
            if (renderer.PicturesAheadOfNeed() == 0) return true;
            std::this_thread::sleep_for(kWhileAThreadWorks);
        }
        return false;
    }

    std::unique_ptr<SpriteSource> LoadSvg(std::string_view svg) {
        Files::WriteAtomically(DataPath() / "test.svg", svg);
        return SpriteSource::Load("test", DataPath() / "test.svg");
    }
};

/// What is kept from frame to frame, on the renderer that the window gets off screen and on SDL's software renderer,
/// which a player without GL falls back to. Every frame that draws from what was kept is checked against the same
/// frame drawn in full, and a difference fails.
class KeptDrawingTest : public DrawingTest, public testing::WithParamInterface<const char*> {
protected:
    KeptDrawingTest() { UseRenderer(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Renderers, KeptDrawingTest, testing::Values("opengles2", "software"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

/// GL, as the window's renderer and as the one off screen, and SDL's own software renderer.
class KeptEdgesTest : public DrawingTest, public testing::WithParamInterface<const char*> {
protected:
    KeptEdgesTest() { UseRenderer(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Renderers, KeptEdgesTest, testing::Values("opengles2", "opengl", "software"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(DrawingTest, LayersOutrankOrdersWhichOutrankTheTree) {
    auto& early = AddBox(Ui(), kRed).GetNode().AddComponent<Canvas>();
    auto& late = AddBox(Ui(), kGreen).GetNode().AddComponent<Canvas>();
    AddBox(Root(), kBlue).SetSortingLayer(SortingLayer::Top);
    EXPECT_EQ(Seen({}), "g");

    early.SetSortingOrder(100);
    EXPECT_EQ(Seen({}), "r");
    EXPECT_EQ(DrawList::UiFrontToBack(Root()).front().node, &early.GetNode());

    late.SetSortingLayer("Page");
    EXPECT_EQ(Seen({}), "g");

    Camera::Ui().cullingMask = 0;
    EXPECT_EQ(Seen({}), "b");
}

TEST_F(DrawingTest, TheLowerUnitCoversAllOfTheHigherButItsOverlay) {
    AddBox(Root(), kRed, {0, -10}).GetNode().AddComponent<SortingGroup>();
    Node& higher = AddBox(Root(), kGreen, {0, 10}).GetNode();
    higher.AddComponent<SortingGroup>();
    Image& bar = AddBox(higher, kBlue);
    bar.SetSortingOrder(50);
    EXPECT_EQ(Seen({}), "r");

    bar.SetSortingLayer(SortingLayer::Overlay);
    EXPECT_EQ(Seen({}), "b");
}

TEST_F(DrawingTest, ClipsGroupsAndBlending) {
    Node& frame = AddBox(Ui(), kBlue).GetNode();
    frame.AddComponent<Clip>();
    Image& wide = AddBox(frame, kRed, {}, {600, 100});
    EXPECT_EQ(Seen({90, 0}), "r");
    EXPECT_EQ(Seen({110, 0}), "");

    wide.SetBlend(BlendMode::Additive);
    EXPECT_EQ(Seen({}), "rb");

    frame.AddComponent<CanvasGroup>().SetAlpha(0.2f);
    EXPECT_EQ(Seen({}), "");
}

TEST_F(DrawingTest, FillsGrowFromTheirStart) {
    struct Case {
        FillMethod method;
        Vec2 shown, hidden;
    };
    Image& image = AddBox(Ui(), kRed);
    image.SetFillAmount(0.3f);
    for (const Case& each :
         {Case{FillMethod::LeftToRight, {-50, 0}, {-30, 0}}, Case{FillMethod::TopToBottom, {0, 50}, {0, 30}},
          Case{FillMethod::Clockwise, {90, -20}, {90, -40}}, Case{FillMethod::CounterClockwise, {-90, 90}, {20, 90}}}) {
        image.SetFillMethod(each.method);
        EXPECT_EQ(Seen(each.shown), "r");
        EXPECT_EQ(Seen(each.hidden), "");
    }
}

TEST_F(DrawingTest, AWideWindowShowsNothingBesideTheScreen) {
    SetWindowSize({800, 320});
    AddBox(Root(), kRed, {}, {5000, 5000});
    EXPECT_EQ(Seen({350, 630}), "r");
    EXPECT_EQ(Seen({370, 0}), "");
}

TEST_F(DrawingTest, SpritesAndTextShareOneDrawCall) {
    for (const char* name : {"icon/anvil", "icon/crown", "icon/heart-plus"}) {
        Root().AddChild("Sprite").AddComponent<SpriteRenderer>().SetSprite(name);
        Ui().AddChild("Label").AddComponent<Label>().SetText(name);
    }
    Capture();
    EXPECT_EQ(GetWindow().GetRenderer().DrawCallsOfLastFrame(), 1);
}

TEST_F(DrawingTest, PicturesShownTogetherMoveOffFullPagesToShareOneDrawCall) {
    // At this window's size a unit is half a pixel. Each large picture fills most of a page, and the first leaves room
    // for the small one only, so the middle-sized one has to go on a third page.
    Image& first = AddBox(Ui(), kRed, {}, {3000, 3000});
    first.SetSprite("icon/crown");
    AddBox(Ui(), kGreen, {-100, 0}, {200, 200}).SetSprite("icon/anvil");
    Capture();
    first.GetNode().SetActive(false);
    Image& second = AddBox(Ui(), kRed, {}, {3000, 3000});
    second.SetSprite("icon/heart-plus");
    Capture();
    second.GetNode().SetActive(false);
    Image& middle = AddBox(Ui(), kBlue, {100, 0}, {1600, 1600});
    middle.SetSprite("icon/anvil");
    Capture();
    // The middle-sized one is more than a frame rasterises while it moves, so it moves aside.
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());

    Capture();
    EXPECT_EQ(GetWindow().GetRenderer().DrawCallsOfLastFrame(), 1);
    EXPECT_EQ(Seen({100, 0}), "b");
    middle.GetNode().SetActive(false);
    EXPECT_EQ(Seen({-100, 0}), "g");
}

TEST_F(DrawingTest, APictureWithNoRoomForARowOfItsOwnGoesBesideATallerOneRatherThanOnAPageOfItsOwn) {
    // At this window's size a unit is half a pixel. The tall picture takes nearly every row of the first page, but
    // leaves most of its width.
    AddBox(Ui(), kRed, {-200, 0}, {600, 3800}).SetSprite("icon/crown");
    Capture();
    AddBox(Ui(), kGreen, {200, 0}, {800, 800}).SetSprite("icon/anvil");

    Capture();
    EXPECT_EQ(GetWindow().GetRenderer().DrawCallsOfLastFrame(), 1);
    EXPECT_EQ(Seen({200, 0}), "g");
}

TEST_F(DrawingTest, PicturesShownForAWhileOnTwoPagesTheyWouldNotHalfFillAreGatheredOntoOne) {
    // At this window's size a unit is half a pixel. A large picture fills most of the first page, and leaves room for
    // the small one only, so the middle-sized one goes on a second page, drawn under the small one.
    Image& large = AddBox(Ui(), kRed, {}, {3000, 3000});
    large.SetSprite("icon/crown");
    Image& small = AddBox(Ui(), kGreen, {-100, 0}, {200, 200});
    small.SetSprite("icon/anvil");
    Capture();
    large.GetNode().SetActive(false);
    AddBox(Ui(), kBlue, {100, 0}, {1600, 1600}).SetSprite("icon/anvil");
    small.GetNode().SetAsLastSibling();
    Renderer& renderer = GetWindow().GetRenderer();
    // Each frame sends every quad, rather than laying the steady ones from a texture.
    renderer.KeepUnchangedBottom(false);
    const auto callsAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) renderer.DrawFrame();
        return renderer.DrawCallsOfLastFrame();
    };

    EXPECT_EQ(callsAfter(30), 2) << "a screen that is passed through is left as it is";
    callsAfter(60);
    // The middle-sized one is more than a frame rasterises while it moves, so it moves aside.
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());
    EXPECT_EQ(callsAfter(1), 1);
    EXPECT_EQ(Seen({-100, 0}), "g");
    EXPECT_EQ(Seen({100, 0}), "b");
}

TEST_F(DrawingTest, APictureShownManyTimesCountsOnceTowardsWhatAFrameMoves) {
    // The six anvils are one picture of 128 pixels square, so the frame that moves them has time to move the square.
    for (const float x : {-250, 0, 250}) {
        for (const float y : {300, 500}) AddBox(Ui(), kRed, {x, y}).SetSprite("icon/anvil");
    }
    AddBox(Ui(), kGreen, {0, -300}).SetSprite("icon/plain-square");
    Capture();
    StartAMove();
    Renderer& renderer = GetWindow().GetRenderer();

    renderer.DrawFrame();
    EXPECT_EQ(renderer.DrawCallsOfLastFrame(), 1);
}

TEST_F(DrawingTest, PicturesThatTakeSeveralFramesToMoveShowInEachOfThem) {
    // The large picture is more than a frame has time to rasterise, so it is drawn from its old page until it has been
    // rasterised aside; the small ones after it are drawn from theirs until a frame moves them.
    AddBox(Ui(), kGreen, {}, {1200, 1200}).SetSprite("icon/crown");
    AddBox(Ui(), kRed, {-250, -450}, {100, 100}).SetSprite("icon/anvil");
    AddBox(Ui(), kRed, {250, -450}, {100, 100}).SetSprite("icon/plain-square");
    Capture();
    Renderer& renderer = GetWindow().GetRenderer();
    StartAMove();
    for (int frame = 0; frame < 4 || (renderer.PicturesAheadOfNeed() > 0 && frame < kFramesToWaitForAThread); ++frame) {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        const Bitmap drawn = renderer.ReadPixels();
        EXPECT_EQ(SeenIn(drawn, {250, -450}), "r") << "frame " << frame;
        EXPECT_EQ(SeenIn(drawn, {0, -150}), "g") << "frame " << frame;
        EXPECT_LE(renderer.PixelsRasterisedInLastFrame(), Atlas::kRasterisedPixelsPerFrame) << "frame " << frame;
        if (frame >= 4) std::this_thread::sleep_for(kWhileAThreadWorks);
    }
    EXPECT_EQ(renderer.PicturesAheadOfNeed(), 0u);
}

TEST_F(DrawingTest, TextDrawnWhileTheAtlasMovesTakesEachGlyphFromOnePlaceInAFrame) {
    // At this window's size a unit is half a pixel, so one glyph is more than a frame has time to move. The letter
    // repeats, and its shadow is the same glyph, so the frame looks it up again after asking for it.
    auto& label = Ui().AddChild("Label").AddComponent<Label>();
    label.GetNode().SetSize({1400, 700});
    label.SetStyle({.size = 600, .shadow = {10, -10}});
    label.SetColor(kGreen);
    label.SetText("OO");
    Capture();
    Renderer& renderer = GetWindow().GetRenderer();
    StartAMove();
    for (int frame = 0; frame < 4; ++frame) {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        const Bitmap drawn = renderer.ReadPixels();
        EXPECT_GT(std::ranges::count(drawn.pixels, Pixel{0, 255, 0, 255}), 1000) << "frame " << frame;
        // The move has the glyph rasterised afresh in its first frame.
        if (frame == 0) {
            EXPECT_GE(renderer.PixelsRasterisedInLastFrame(), 300 * 300);
        }
    }
}

TEST_F(DrawingTest, APictureDrawnUnseenIsRasterisedAheadSoThatTheFrameThatShowsItWaitsForNothing) {
    // As large as the window, like the curtain that drops at once over a change of stage. The small one is asked for
    // unseen a frame before it shows, and is drawn whether it is ready by then or not.
    Image& curtain = AddBox(Ui(), kGreen, {}, kDesignSize);
    curtain.SetSprite("icon/plain-circle");
    curtain.SetAlpha(0);
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawFrame = [&] {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return renderer.ReadPixels();
    };
    for (int frame = 0; frame == 0 || (renderer.PicturesAheadOfNeed() > 0 && frame < kFramesToWaitForAThread);
         ++frame) {
        drawFrame();
        EXPECT_EQ(renderer.PixelsRasterisedInLastFrame(), 0) << "frame " << frame;
        std::this_thread::sleep_for(kWhileAThreadWorks);
    }
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());
    Image& badge = AddBox(Ui(), kRed, {-250, -400}, {100, 100});
    badge.SetSprite("icon/plain-square");
    badge.SetAlpha(0);
    drawFrame();

    curtain.SetAlpha(1);
    badge.SetAlpha(1);
    const Bitmap shown = drawFrame();
    // The badge may or may not be ready by now; the curtain, as large as the window, is.
    EXPECT_LT(renderer.PixelsRasterisedInLastFrame(), shown.width * shown.height / 10);
    EXPECT_EQ(SeenIn(shown, {0, 500}), "g");
    EXPECT_EQ(SeenIn(shown, {0, -500}), "g");
    EXPECT_EQ(SeenIn(shown, {-250, -400}), "r");
    EXPECT_EQ(renderer.PicturesAheadOfNeed(), 0u);
}

TEST_F(DrawingTest, WhatAnAnimationGrowsIsRasterisedOnceAtTheSizeThatItLeavesIt) {
    // A banner that pops in, its picture and its text growing past their size and back, as over a battle. The graph
    // outlives the scene, whose animators undo their tracks as it ends.
    static const AnimatorGraph popIn = AnimatorGraph::Read(LayoutFiles::Parse(
        R"(<Animator><State name="In"><Track scale="0:0.3 0.3:1" ease="out-back"/></State></Animator>)", "in.xml"));
    Node& banner = Ui().AddChild("Banner");
    banner.SetSize({600, 300});
    Image& rays = banner.AddComponent<Image>();
    rays.SetSprite("icon/plain-circle");
    rays.SetColor(kBlue);
    auto& words = banner.AddChild("Words").AddComponent<Label>();
    words.GetNode().SetSize({600, 300});
    words.SetStyle({.size = 90, .outline = 4});
    words.SetColor(kGreen);
    words.SetText("LINK BURST");
    banner.SetActive(false);
    banner.AddComponent<Animator>().SetGraph(popIn);
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawFrame = [&] {
        Step();
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
    };
    drawFrame();

    banner.SetActive(true);
    std::vector<int> rasterising;
    for (int frame = 0; frame < 40; ++frame) {
        drawFrame();
        if (renderer.PixelsRasterisedInLastFrame() > 0) rasterising.push_back(frame);
    }
    EXPECT_THAT(rasterising, testing::ElementsAre(0));
    // Left at rest, it is drawn from what was rasterised then.
    const Bitmap shown = Capture();
    EXPECT_GT(std::ranges::count(shown.pixels, Pixel{0, 255, 0, 255}), 1000);
    EXPECT_GT(std::ranges::count(shown.pixels, Pixel{0, 0, 255, 255}), 1000);
}

TEST_F(DrawingTest, PicturesOfAnInactiveNodeThatWantsThemAheadAreRasterisedBeforeItIsShown) {
    LetWindowGrowTo({540, 960});
    Image& rays = AddBox(Ui(), kBlue, {}, {600, 600});
    rays.SetSprite("icon/plain-circle");
    Node& banner = rays.GetNode();
    Image& shield = AddBox(banner, kRed, {0, 0}, {100, 100});
    shield.SetSprite("icon/plain-square");
    banner.SetActive(false);
    banner.SetWantsPicturesAhead(true);
    Renderer& renderer = GetWindow().GetRenderer();
    {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
    }
    EXPECT_EQ(renderer.PicturesAheadOfNeed(), 2u);
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());
    // A larger window lets every picture go, to be rasterised for its density.
    SetWindowSize({540, 960});
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());

    banner.SetActive(true);
    const LeakExemption graphicsDriver;
    renderer.DrawFrame();
    EXPECT_EQ(renderer.PixelsRasterisedInLastFrame(), 0);
    const Bitmap shown = renderer.ReadPixels();
    EXPECT_EQ(SeenIn(shown, {0, 200}), "b");
    EXPECT_EQ(SeenIn(shown, {0, 0}), "r");
}

/// A body that shows at once, a flash that the strike brings in half a second on, and a part that it never shows;
/// drawn at half the size of its file.
std::shared_ptr<const SkeletonData> Striker() {
    return SkeletonData::Parse("striker", Value::FromJson(R"({
        "scale": 0.5,
        "bones": [{"name": "root"}, {"name": "flash", "parent": "root", "alpha": 0},
                  {"name": "unused", "parent": "root", "alpha": 0}],
        "slots": [{"name": "body", "bone": "root"}, {"name": "flash", "bone": "flash"},
                  {"name": "unused", "bone": "unused"}],
        "skins": {"basic": {"parts": {
            "body": {"sprite": "icon/plain-square", "box": [-400, -200, 0, 200], "color": "#FF0000"},
            "flash": {"sprite": "icon/plain-circle", "box": [100, -200, 500, 200], "color": "#0000FF"},
            "unused": {"sprite": "icon/crown", "box": [-200, 300, 200, 700]}}}},
        "animations": {"strike": {"duration": 1, "tracks": [
            {"bone": "flash", "property": "alpha", "keys": [[0, 0], [0.5, 0], [0.55, 1]]}]}}})"));
}

TEST_F(DrawingTest, APartThatAPlayingAnimationBringsInLaterIsRasterisedAheadWhileItIsHidden) {
    Skeleton& figure = Ui().AddChild("Figure").AddComponent<Skeleton>();
    figure.SetData(Striker());
    figure.Play("strike");
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawFrame = [&] {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return renderer.ReadPixels();
    };
    drawFrame();
    EXPECT_EQ(renderer.PicturesAheadOfNeed(), 1u) << "only the flash is asked for ahead";
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());

    Wait(0.6);
    const Bitmap struck = drawFrame();
    EXPECT_EQ(renderer.PixelsRasterisedInLastFrame(), 0);
    EXPECT_EQ(SeenIn(struck, {150, 0}), "b");
    EXPECT_EQ(SeenIn(struck, {-100, 0}), "r");
}

TEST_F(DrawingTest, FiguresAndFacesToComeAreRasterisedAheadWhetherTheyWaitInactiveOrFadedOut) {
    // Like the portal that waits hidden, the banners that show the face of whichever hero is called (one inactive
    // until then, one faded out), and a shield's flipbook.
    LetWindowGrowTo({540, 960});
    Node& waiting = Ui().AddChild("Waiting");
    waiting.SetActive(false);
    Skeleton& figure = waiting.AddChild("Figure").AddComponent<Skeleton>();
    figure.SetData(Striker());
    figure.GetNode().WantPicturesAheadWhileHidden();
    Image& face = AddBox(waiting, kGreen, {0, 300}, {100, 100});
    face.SetSprite("icon/plain-square");
    face.SetSpritesAhead({Sprite::Find("icon/plain-circle")});
    Node& fading = Ui().AddChild("Fading");
    auto& fade = fading.AddComponent<CanvasGroup>();
    fade.SetAlpha(0);
    fading.SetWantsPicturesAhead(true);
    Image& shownFace = AddBox(fading, kBlue, {200, 300}, {120, 120});
    shownFace.SetSprite("icon/plain-square");
    shownFace.SetSpritesAhead({Sprite::Find("icon/crown")});
    // And a flipbook in the world that shows no frame yet.
    Node& flipbook = Root().AddChild("Flipbook");
    flipbook.SetAnchoredPosition({-200, -300});
    flipbook.SetSize({80, 80});
    auto& frames = flipbook.AddComponent<SpriteRenderer>();
    frames.SetColor(kRed);
    frames.SetSpritesAhead({Sprite::Find("icon/plain-square")});
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawFrame = [&] {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return renderer.ReadPixels();
    };
    drawFrame();
    EXPECT_TRUE(waiting.WantsPicturesAhead());
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());
    // A larger window lets every picture go, to be rasterised for its density.
    SetWindowSize({540, 960});
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());

    face.SetSprite("icon/plain-circle");
    shownFace.SetSprite("icon/crown");
    fade.SetAlpha(1);
    frames.SetSprite("icon/plain-square");
    waiting.SetActive(true);
    const Bitmap called = drawFrame();
    EXPECT_EQ(renderer.PixelsRasterisedInLastFrame(), 0);
    EXPECT_EQ(SeenIn(called, {-100, 0}), "r");
    EXPECT_EQ(SeenIn(called, {0, 300}), "g");
    EXPECT_EQ(SeenIn(called, {45, 345}), "") << "the circle, not the square";
    EXPECT_EQ(SeenIn(called, {-200, -300}), "r");

    // Hidden, it may come to play any of its animations, such as the strike that brings in the flash.
    figure.Play("strike");
    Wait(0.6);
    const Bitmap struck = drawFrame();
    EXPECT_EQ(renderer.PixelsRasterisedInLastFrame(), 0);
    EXPECT_EQ(SeenIn(struck, {150, 0}), "b");
}

TEST_F(DrawingTest, WhatAnOpaquePictureOverTheWholeWindowHidesIsRasterisedAheadAndShowsOnceUncovered) {
    // Like the field that is rebuilt under the curtain over a change of stage. The badge over the curtain is new to
    // the atlas too, and is waited for.
    Image& curtain = AddBox(Ui(), kBlue, {}, kDesignSize);
    Capture();
    AddBox(Root(), kGreen, {}, {600, 600}).SetSprite("icon/plain-circle");
    AddBox(Ui(), kRed, {-250, -400}, {100, 100}).SetSprite("icon/plain-square");
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawFrame = [&] {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return renderer.ReadPixels();
    };

    const Bitmap covered = drawFrame();
    EXPECT_LT(renderer.PixelsRasterisedInLastFrame(), 128 * 128) << "the badge alone";
    EXPECT_EQ(SeenIn(covered, {0, 0}), "b");
    EXPECT_EQ(SeenIn(covered, {-250, -400}), "r");
    ASSERT_TRUE(DrawUntilPicturesAheadAreIn());
    curtain.GetNode().SetActive(false);
    const Bitmap uncovered = drawFrame();
    EXPECT_EQ(renderer.PixelsRasterisedInLastFrame(), 0);
    EXPECT_EQ(SeenIn(uncovered, {0, 0}), "g");
    EXPECT_EQ(SeenIn(uncovered, {-250, -400}), "r");
}

TEST_F(DrawingTest, OnlyWhatTouchesTheViewAndTheMaskIsSentAndNothingOutsideThem) {
    struct Case {
        const char* where;
        Vec2 position;
        float degrees;
        bool sent;
    };
    // A mask 200 square in the middle of the screen, and a box 100 square.
    Node& mask = AddBox(Ui(), kBlue).GetNode();
    mask.AddComponent<Clip>();
    mask.GetComponent<Image>()->SetColor(kBlue.WithAlpha(0.5f));
    Image& box = AddBox(mask, kRed, {}, {100, 100});
    const Rect maskPixels = InWindow({{-100, -100}, {100, 100}});
    for (const Case& each : {
             Case{"inside", {0, 0}, 0, true},
             Case{"across the left edge", {-120, 0}, 0, true},
             Case{"across the top edge", {0, 130}, 0, true},
             Case{"over a corner", {-140, -140}, 0, true},
             Case{"turned, across an edge", {130, 0}, 30, true},
             Case{"wholly left of it", {-200, 0}, 0, false},
             Case{"wholly above it", {0, 160}, 0, false},
             Case{"past a corner, turned", {-180, 180}, 45, false},
             Case{"off the screen", {0, 900}, 0, false},
         }) {
        box.GetNode().SetAnchoredPosition(each.position);
        box.GetNode().SetRotation(each.degrees);
        const std::vector<Vertex> sent = QuadsSent();
        // The mask's own quad comes first.
        ASSERT_EQ(sent.size(), each.sent ? 8 : 4) << each.where;
        if (!each.sent) continue;
        const Rect quad = BoundsOf({sent.begin() + 4, sent.end()});
        EXPECT_FALSE(quad.Intersection(maskPixels).IsEmpty()) << each.where;
        // An upright quad is cut to what the mask shows.
        if (each.degrees == 0) {
            EXPECT_EQ(quad.Intersection(maskPixels), quad) << each.where;
        }
        // The middle of what the mask shows of an upright box.
        const Rect overlap =
            Rect{each.position - Vec2{50, 50}, each.position + Vec2{50, 50}}.Intersection({{-100, -100}, {100, 100}});
        EXPECT_EQ(Seen(overlap.Center()), "r") << each.where;
    }
}

TEST_F(DrawingTest, WhatAnOpaquePageHidesIsNotSentButWhatShowsBesideOrThroughItIs) {
    AddBox(Root(), kRed, {}, {300, 300});
    Image& small = AddBox(Ui(), kGreen, {0, 100}, {100, 100});
    Image& page = AddBox(Ui(), kBlue, {0, -100}, {720, 1080});
    EXPECT_THAT(QuadsSent(), SizeIs(4));
    EXPECT_EQ(Seen({}), "b");

    // Partly under the page, it is cut to what shows above it.
    small.GetNode().SetAnchoredPosition({0, 420});
    const std::vector<Vertex> sent = QuadsSent();
    ASSERT_THAT(sent, SizeIs(8));
    EXPECT_LE(BoundsOf({sent.begin(), sent.begin() + 4}).max.y, InWindow({{0, 440}, {0, 440}}).min.y);
    EXPECT_EQ(Seen({0, 465}), "g");
    EXPECT_EQ(Seen({0, 435}), "b");

    page.SetAlpha(0.5f);
    EXPECT_THAT(QuadsSent(), SizeIs(12)) << "under a page that lets it show through";
    EXPECT_EQ(Seen({}), "rb");
    page.SetAlpha(1);
    page.SetSprite("ui/panel");
    EXPECT_THAT(QuadsSent(), Not(Contains(Field(&Vertex::color, Pixel{255, 0, 0, 255}))))
        << "under the middle of a framed panel";
}

TEST_F(DrawingTest, FiguresWithEffectsOfAnotherBlendingStillShareTheirDrawCalls) {
    // Side by side, each figure with an additive glow over it.
    for (const float x : {-240, 0, 240}) {
        Node& figure = Root().AddChild("Figure");
        figure.SetLocalPosition({x, 0});
        figure.AddComponent<SortingGroup>();
        Skeleton& skeleton = figure.AddComponent<Skeleton>();
        skeleton.SetData("1_SkeletonData");
        skeleton.Play("idle", true);
        Image& glow = AddBox(figure, kBlue, {0, 60}, {120, 120});
        glow.SetSprite("icon/plain-circle");
        glow.SetBlend(BlendMode::Additive);
    }
    Wait(0.5);
    Capture();
    EXPECT_EQ(GetWindow().GetRenderer().DrawCallsOfLastFrame(), 2);
    EXPECT_NE(Seen({240, 60}).find('b'), std::string::npos);
}

TEST_F(DrawingTest, DenserWindowsGetLargerPagesSoThatTheirPicturesStillShareOneDrawCall) {
    // Each is 1500 pixels square in this window, so two of them would need a page each of the usual side.
    SetWindowSize({1080, 1920});
    AddBox(Ui(), kRed, {-200, 0}, {1000, 1000}).SetSprite("icon/crown");
    AddBox(Ui(), kGreen, {200, 0}, {1000, 1000}).SetSprite("icon/anvil");
    Capture();
    EXPECT_EQ(GetWindow().GetRenderer().DrawCallsOfLastFrame(), 1);
}

TEST_F(DrawingTest, AFrameThatLooksAsTheOneShownIsNotDrawnAgain) {
    const LeakExemption graphicsDriver;
    Image& box = AddBox(Ui(), kRed);
    Renderer& renderer = GetWindow().GetRenderer();
    EXPECT_TRUE(renderer.DrawFrame(/*onScreen=*/true));
    EXPECT_FALSE(renderer.DrawFrame(true));
    box.SetColor(kGreen);
    EXPECT_TRUE(renderer.DrawFrame(true));
    renderer.ForgetScreen();
    EXPECT_TRUE(renderer.DrawFrame(true));
    // A frame drawn to be read is not shown, so the next one is shown.
    EXPECT_TRUE(renderer.DrawFrame());
    EXPECT_TRUE(renderer.DrawFrame(true));
    EXPECT_EQ(Seen({}), "g");
}

TEST_P(KeptDrawingTest, AnUnchangedBottomIsDrawnOnceThenCopiedAndLooksAsIfDrawnInFull) {
    const LeakExemption graphicsDriver;
    LetWindowGrowTo({400, 640});
    // A plain backdrop, which the window is cleared to, and layers that blend over it, under a box that moves a
    // little each frame.
    Image& backdrop = AddBox(Ui(), kBlue, {}, {5000, 5000});
    Image& lowest = AddBox(Ui(), kRed.WithAlpha(0.5f), {}, {5000, 5000});
    for (const Color color : {kGreen, kBlue}) AddBox(Ui(), color.WithAlpha(0.5f), {}, {5000, 5000});
    Image& mover = AddBox(Ui(), kRed, {}, {40, 40});
    Renderer& renderer = GetWindow().GetRenderer();
    std::vector<int> quadsPerCall;
    const Lifetime recording;
    renderer.GetBatcher().OnDrawCall.Subscribe(
        recording, [&](const Batch& batch) { quadsPerCall.push_back(static_cast<int>(batch.vertices.size()) / 4); });
    // Each frame is compared with the same frame drawn in full.
    const auto drawMoved = [&] {
        mover.GetNode().SetAnchoredPosition(mover.GetNode().AnchoredPosition() + Vec2{3, 1});
        quadsPerCall.clear();
        renderer.DrawFrame();
        const std::vector<int> sent = quadsPerCall;
        const Bitmap frame = renderer.ReadPixels();
        renderer.KeepUnchangedBottom(false);
        renderer.DrawFrame();
        renderer.KeepUnchangedBottom(true);
        EXPECT_EQ(frame.pixels, renderer.ReadPixels().pixels);
        return sent;
    };

    EXPECT_THAT(drawMoved(), testing::ElementsAre(4)) << "all in one call, as the layers had not been seen still";
    EXPECT_THAT(drawMoved(), testing::ElementsAre(3, 1, 1)) << "the layers drawn to be kept, their copy, the box";
    EXPECT_THAT(drawMoved(), testing::ElementsAre(1, 1)) << "the copy and the box";
    renderer.ForgetTargets();
    EXPECT_THAT(drawMoved(), testing::ElementsAre(3, 1, 1)) << "the layers drawn again, as their pixels were lost";
    backdrop.SetColor(kGreen);
    EXPECT_THAT(drawMoved(), testing::ElementsAre(4)) << "kept over another backdrop";
    drawMoved();
    lowest.SetColor(kGreen.WithAlpha(0.5f));
    EXPECT_THAT(drawMoved(), testing::ElementsAre(4)) << "what was kept no longer holds";
    drawMoved();
    // The texture that held the layers no longer fits the window.
    SetWindowSize({400, 640});
    for (int frame = 0; frame < 3; ++frame) drawMoved();
}

TEST_F(DrawingTest, AGroundThatTheCameraMovesOverIsMovedAsPixelsAndLooksAsIfDrawnInFull) {
    const LeakExemption graphicsDriver;
    LetWindowGrowTo({400, 700});
    // Layers of ground that blend, larger than the screen, with tiles whose edges show where it has moved to.
    const auto addGround = [&](Color color, Vec2 position, Vec2 size) -> Image& {
        Image& image = AddBox(Root(), color, position, size);
        image.SetSortingLayer(SortingLayer::Ground);
        return image;
    };
    addGround(kRed.WithAlpha(0.5f), {}, {4000, 4000});
    addGround(kBlue.WithAlpha(0.5f), {100, 50}, {3000, 3000});
    std::vector<Image*> tiles;
    for (int tile = 0; tile < 30; ++tile)
        tiles.push_back(
            &addGround(kGreen.WithAlpha(0.6f), {tile % 6 * 230.f - 600, tile / 6 * 310.f - 700}, {90, 130}));
    Image& figure = AddBox(Root(), kRed, {}, {40, 40});
    // An opaque bar across the bottom, which the ground need not be laid or cleared under.
    AddBox(Ui(), kBlue, {0, -560}, {2000, 200});
    const auto step = [&](Vec2 by) {
        Camera::World().position += by;
        figure.GetNode().SetAnchoredPosition(Camera::World().position +
                                             Vec2{10, 0} * static_cast<float>(Time::Frame()));
        Step();
        return WindowsShaded();
    };

    // The screen fills a window of its shape, and leaves bands beside or above it in one of another shape.
    for (const WindowSize size : {WindowSize{360, 640}, WindowSize{400, 640}, WindowSize{360, 700}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        SetWindowSize(size);
        const double inFull = step({});
        EXPECT_EQ(DifferenceFromInFull(), 0);
        EXPECT_GT(step({}), inFull + 0.5) << "the ground drawn into its texture, then copied";
        EXPECT_EQ(DifferenceFromInFull(), 0);
        // Steps of the camera of whole pixels and of parts of one, along each axis and both.
        for (const Vec2 by : {Vec2{6, 0}, Vec2{0, -7}, Vec2{13.5f, 9.25f}, Vec2{-41, 3}}) {
            EXPECT_LT(step(by), inFull / 1.7) << "the strips uncovered, the copy, the figure";
            EXPECT_EQ(DifferenceFromInFull(), 0) << by.x << ", " << by.y;
        }
        GetWindow().GetRenderer().ForgetTargets();
        EXPECT_NEAR(step({5, 5}), inFull, 0.1) << "the ground drawn in full, as its pixels were lost";
        EXPECT_EQ(DifferenceFromInFull(), 0);
    }
    // A tile in view goes, and then one that the camera steps away from comes back.
    for (const Vec2 by : {Vec2{}, Vec2{8, 0}}) step(by);
    tiles[14]->GetNode().SetActive(false);
    step({});
    EXPECT_EQ(DifferenceFromInFull(), 0) << "a tile gone";
    step({-3, 0});
    tiles[14]->GetNode().SetActive(true);
    step({-3, 0});
    EXPECT_EQ(DifferenceFromInFull(), 0) << "a tile back";
}

/// A texture of one colour, standing for a page of the atlas, for a batcher that is handed quads directly.
class PlainTexture {
public:
    explicit PlainTexture(SDL_Renderer* device)
        : texture_(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide)) {}
    ~PlainTexture() { SDL_DestroyTexture(texture_); }
    PlainTexture(const PlainTexture&) = delete;
    PlainTexture& operator=(const PlainTexture&) = delete;

    void Paint(Pixel colour) {
        const Bitmap pixels(kSide, kSide, colour);
        SDL_UpdateTexture(texture_, nullptr, pixels.pixels.data(), kSide * sizeof(Pixel));
    }

    /// A quad of it over `box`, at that alpha.
    void AddTo(Batcher& batcher, const Rect& box, uint8_t alpha) const {
        const std::array<Vertex, 4> quad = Over(box, alpha);
        std::copy(quad.begin(), quad.end(), batcher.AddQuad(texture_, BlendMode::Normal));
    }

    /// The same quad drawn by SDL itself, straight into the window, its corners where they are.
    void DrawAsItIs(SDL_Renderer* device, const Rect& box, uint8_t alpha) const {
        std::array<SDL_Vertex, 4> corners{};
        const std::array<Vertex, 4> quad = Over(box, alpha);
        for (size_t corner = 0; corner < quad.size(); ++corner) {
            const Vertex& each = quad[corner];
            corners[corner] = {{each.position.x, each.position.y},
                               {each.color.r, each.color.g, each.color.b, each.color.a},
                               {each.uv.x, each.uv.y}};
        }
        const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(device, texture_, corners.data(), 4, triangles.data(), 6);
    }

private:
    static std::array<Vertex, 4> Over(const Rect& box, uint8_t alpha) {
        const Pixel tint{255, 255, 255, alpha};
        // Inside the picture's edges, which a quad whose corners are moved onto the rasteriser's grid might reach past.
        return {{{box.min, tint, {0.25f, 0.25f}},
                 {{box.max.x, box.min.y}, tint, {0.75f, 0.25f}},
                 {box.max, tint, {0.75f, 0.75f}},
                 {{box.min.x, box.max.y}, tint, {0.25f, 0.75f}}}};
    }

    static constexpr int kSide = 4;
    SDL_Texture* texture_;
};

/// The window's pixels.
Rect WindowPixels(SDL_Renderer* device) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    return {{0, 0}, {1.f * width, 1.f * height}};
}

/// Layers over the window, as a ground or as the first quads, a box that moves over them, and panels that stay.
struct KeptLayers {
    bool ground;
    const PlainTexture& layers;
    const PlainTexture& panels;
    const PlainTexture& box;

    void AddTo(Batcher& batcher, const Rect& window, int frame) const {
        batcher.SetClip(window);
        if (ground) batcher.BeginGround({});
        for (int layer = 0; layer < 3; ++layer) layers.AddTo(batcher, window, 120);
        if (ground) batcher.EndGround();
        box.AddTo(batcher, {{4.f * frame, 100}, {4.f * frame + 30, 130}}, 255);
        batcher.BeginInterface();
        for (int layer = 0; layer < 3; ++layer) panels.AddTo(batcher, {{40, 300}, {window.max.x - 40, 500}}, 90);
    }
};

/// Past the half second after which what stays in the interface is held too.
constexpr int kFramesTillAllIsKept = 35;

// Each kept texture holds pixels drawn from other textures. When those pixels change under quads that stay as they
// were, as when the atlas writes other pictures over a page that it let go, what was kept is drawn again.
TEST_P(KeptDrawingTest, WhatWasKeptIsDrawnAgainWhenTheTexturesThatItCameFromChange) {
    const LeakExemption graphicsDriver;
    SDL_Renderer* device = GetWindow().Device();
    const Rect window = WindowPixels(device);
    PlainTexture picture(device);
    Batcher batcher(device);
    batcher.CheckKeptDrawing(true);
    for (const bool ground : {true, false}) {
        const KeptLayers scene{ground, picture, picture, picture};
        int kept = 0;
        picture.Paint({200, 40, 40, 255});
        for (int frame = 0; frame < kFramesTillAllIsKept + 3; ++frame) {
            scene.AddTo(batcher, window, frame);
            if (frame == kFramesTillAllIsKept) picture.Paint({40, 200, 40, 255});
            // The picture is painted again before each run.
            EXPECT_NO_THROW(batcher.Submit({0, 0, 0, 255}, frame == 0 || frame == kFramesTillAllIsKept, false))
                << (ground ? "ground" : "first quads") << ", frame " << frame;
            kept += batcher.LastCheck().has_value();
        }
        EXPECT_GT(kept, kFramesTillAllIsKept) << "drawn from what was kept";
    }
}

/// A device that goes back to drawing into the window, yet says that it could not.
class WindowRefusedBackend : public RendererBackend {
public:
    explicit WindowRefusedBackend(const char* renderer) : RendererBackend(RendererBackend::For(renderer)->Rules()) {}

    bool DrawInto(SDL_Renderer* renderer, SDL_Texture* texture) const override {
        return RendererBackend::DrawInto(renderer, texture) && texture;
    }
};

// There is nothing else to draw into, so a device that says it would not draw into the window again leaves each frame
// to go on and the next to be drawn.
TEST_P(KeptDrawingTest, FramesGoOnWhenTheDeviceSaysItWouldNotDrawIntoTheWindowAgain) {
    const LeakExemption graphicsDriver;
    SDL_Renderer* device = GetWindow().Device();
    const Rect window = WindowPixels(device);
    PlainTexture picture(device);
    picture.Paint({200, 40, 40, 255});
    ExpectError("would not draw into the window again");
    Batcher batcher(device, std::make_unique<WindowRefusedBackend>(GetParam()));
    const KeptLayers scene{true, picture, picture, picture};
    // Each frame draws into a kept texture and then goes back to the window.
    for (int frame = 0; frame < kFramesTillAllIsKept + 2; ++frame) {
        scene.AddTo(batcher, window, frame);
        EXPECT_TRUE(batcher.Submit({0, 0, 0, 255}, frame == 0, false)) << "frame " << frame;
    }
}

// The check is all that guards what is kept, so it must see each kind of kept texture that no longer holds: here the
// picture under one kind is painted again, and the frame does not say so.
TEST_P(KeptDrawingTest, TheCheckFailsAFrameDrawnFromTexturesThatNoLongerHold) {
    struct Case {
        const char* kept;
        bool ground;
        /// Whether the changed picture is under the layers over the window, or else under the panels.
        bool underLayers;
    };
    const LeakExemption graphicsDriver;
    SDL_Renderer* device = GetWindow().Device();
    const Rect window = WindowPixels(device);
    for (const Case& each :
         {Case{"the ground", true, true}, Case{"the first quads", false, true}, Case{"the interface", true, false}}) {
        // SDL's software renderer cannot blend colour weighted by its cover, so it holds no interface.
        if (!each.underLayers && GetParam() == std::string_view("software")) continue;
        PlainTexture changed(device);
        PlainTexture steady(device);
        changed.Paint({200, 40, 40, 255});
        steady.Paint({40, 40, 200, 255});
        const KeptLayers scene{each.ground, each.underLayers ? changed : steady, each.underLayers ? steady : changed,
                               steady};
        Batcher batcher(device);
        batcher.CheckKeptDrawing(true);
        for (int frame = 0; frame < kFramesTillAllIsKept; ++frame) {
            scene.AddTo(batcher, window, frame);
            batcher.Submit({0, 0, 0, 255}, frame == 0, false);
        }
        ASSERT_TRUE(batcher.LastCheck().has_value()) << each.kept;
        changed.Paint({40, 200, 40, 255});
        scene.AddTo(batcher, window, kFramesTillAllIsKept);
        EXPECT_THAT(
            [&] {
                batcher.Submit({0, 0, 0, 255}, false, false);
            },
            testing::ThrowsMessage<std::exception>(testing::HasSubstr("differs from the same frame drawn")))
            << each.kept;
    }
}

// The window that a player resizes keeps its renderer, and the textures that held what stayed were made for the old
// size; the atlas, too, makes larger pages for a denser window.
TEST_P(KeptDrawingTest, AWindowResizedWhileItKeepsItsDrawingLooksAsIfDrawnInFull) {
    const LeakExemption graphicsDriver;
    LetWindowGrowTo({540, 960});
    for (const Color color : {kRed.WithAlpha(0.5f), kBlue.WithAlpha(0.4f)})
        AddBox(Root(), color, {}, {4000, 4000}).SetSortingLayer(SortingLayer::Ground);
    Image& figure = AddBox(Root(), kGreen, {}, {40, 40});
    for (const Color color : {kBlue.WithAlpha(0.5f), kGreen.WithAlpha(0.3f)})
        AddBox(Ui(), color, {0, -300}, {500, 300});
    Ui().AddChild("Label").AddComponent<Label>().SetText("Resized");
    // Returns how many frames drew from what was kept.
    const auto play = [&](int frames) {
        int kept = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Camera::World().position += Vec2{frame % 2 * 3.f, 0};
            figure.GetNode().SetAnchoredPosition(Camera::World().position + Vec2{5.f * (frame % 7), 0});
            Step();
            GetWindow().GetRenderer().DrawFrame();
            kept += GetWindow().GetRenderer().GetBatcher().LastCheck().has_value();
        }
        return kept;
    };
    EXPECT_GT(play(40), 15);
    // Of the same density, and then of others.
    for (const WindowSize size : {WindowSize{400, 640}, WindowSize{540, 960}, WindowSize{360, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        SetWindowSize(size);
        EXPECT_GT(play(6), 1);
        EXPECT_EQ(Capture().width, size.width);
    }
}

// A skill's cooldown is a wedge of turned quads whose sides meet at its centre. A texture is drawn into the other
// way up, where a side at a slant takes in another pixel where it passes through the middle of one. So wherever the
// wedge is kept, it must look the same.
TEST_F(DrawingTest, ACooldownsWedgeThatStaysLooksAsIfDrawnInFull) {
    struct Case {
        const char* kept;
        bool inGround;
        /// Whether layers over the whole window come under it, which keeps it among the first quads or the ground.
        bool overLayers;
        float amount;
        FillMethod method;
    };
    const LeakExemption graphicsDriver;
    for (const Case& each : {Case{"in the interface", false, false, 0.01f, FillMethod::Clockwise},
                             Case{"in the interface", false, false, 0.3f, FillMethod::Clockwise},
                             Case{"in the interface", false, false, 0.75f, FillMethod::CounterClockwise},
                             Case{"among the first quads", false, true, 0.01f, FillMethod::Clockwise},
                             Case{"in the ground", true, true, 0.01f, FillMethod::Clockwise}}) {
        Node& world = Root().AddChild("World");
        Node& ui = Ui().AddChild("Interface");
        const auto add = [&](Color color, Vec2 position, Vec2 size) -> Image& {
            Image& image = AddBox(each.inGround ? world : ui, color, position, size);
            if (each.inGround) image.SetSortingLayer(SortingLayer::Ground);
            return image;
        };
        for (const Color color : {kBlue.WithAlpha(0.5f), kGreen.WithAlpha(0.3f), kRed.WithAlpha(0.2f)})
            add(color, {}, each.overLayers ? Vec2{5000, 5000} : Vec2{600, 900});
        // Its centre on the middle of a pixel, at this window's half a pixel to a unit.
        Image& wedge = add(kGreen.WithAlpha(0.6f), {-99, -199}, {120, 120});
        wedge.SetSprite("icon/plain-square");
        wedge.SetFillMethod(each.method);
        wedge.SetFillAmount(each.amount);
        Image& figure = AddBox(each.overLayers && !each.inGround ? ui : world, kRed, {}, {40, 40});
        int kept = 0;
        // Past the half second after which what stays in the interface may be held.
        for (int frame = 0; frame < kFramesTillAllIsKept; ++frame) {
            figure.GetNode().SetAnchoredPosition({std::sin(static_cast<float>(Time::Frame())) * 100, 0});
            Step();
            EXPECT_NO_THROW(GetWindow().GetRenderer().DrawFrame()) << each.kept << ", frame " << frame;
            kept += GetWindow().GetRenderer().GetBatcher().LastCheck().has_value();
        }
        EXPECT_GT(kept, 0) << each.kept;
        world.Destroy();
        ui.Destroy();
    }
}

/// The sides of quads, in window pixels, where a rasteriser that puts corners on a grid of 256ths of a pixel may round
/// them either way: on the middle of a pixel, half a step either side of it, where rounding to the grid itself goes
/// either way, and a little further. Each is a bar of its own, a pixel thick, whose far sides lie on whole pixels.
class EdgesOnTheGrid {
public:
    explicit EdgesOnTheGrid(const PlainTexture& bars) : bars_(bars) {}

    /// `by` moves them all, in whole pixels.
    void AddTo(Batcher& batcher, Vec2 by) const {
        for (const Rect& bar : Bars()) bars_.AddTo(batcher, {bar.min + by, bar.max + by}, 255);
    }

    /// Those whose sides the grid puts on the middle of a pixel, however the window's projection rounds them, drawn
    /// through the `batcher`; and the same drawn by SDL itself, their corners where they are.
    void AddOnTheMiddlesTo(Batcher& batcher) const {
        for (const Rect& bar : Bars(kOnTheMiddle)) bars_.AddTo(batcher, bar, 255);
    }
    void DrawOnTheMiddlesAsTheyAre(SDL_Renderer* device) const {
        for (const Rect& bar : Bars(kOnTheMiddle)) bars_.DrawAsItIs(device, bar, 255);
    }

private:
    static std::vector<Rect> Bars(std::span<const int> fineSteps = kFineSteps) {
        std::vector<Rect> bars;
        float lane = kFirstLane;
        for (const float middle : kMiddles) {
            for (const int steps : fineSteps) {
                const float edge = middle + static_cast<float>(steps) / kFineStepsToAPixel;
                // Sides that cross a row or a column of pixels, to the right, left, bottom and top of a bar.
                bars.insert(bars.end(), {Rect{{middle - kReach, lane}, {edge, lane + 1}},
                                         Rect{{edge, lane + 1}, {middle + kReach, lane + 2}},
                                         Rect{{lane, middle - kReach}, {lane + 1, edge}},
                                         Rect{{lane + 1, edge}, {lane + 2, middle + kReach}}});
                lane += 2;
            }
        }
        return bars;
    }

    /// Middles of pixels at the game's sizes, all below 512, where a float steps by a 32768th of a pixel.
    static constexpr std::array kMiddles{17.5f, 160.5f, 304.5f};
    static constexpr float kFineStepsToAPixel = 32768;
    /// 64 of them are half a step of the grid.
    static constexpr std::array kFineSteps{-65, -64, -63, -1, 0, 1, 63, 64, 65};
    /// Those that stay nearer the middle than half a step of the grid, by more than the rounding of a projection.
    static constexpr std::array kOnTheMiddle{-1, 0, 1};
    /// Past the bars that cross them: rows and columns from here on hold no side of another bar.
    static constexpr float kFirstLane = 360;
    static constexpr float kReach = 12;
    const PlainTexture& bars_;
};

/// Draws the sides of `EdgesOnTheGrid`, each kept as it can be on the `device` (among the first quads, in the ground
/// and in the interface) over the frames it takes to be kept, and checks each frame drawn from what was kept.
void CheckEdgesOnTheGrid(SDL_Renderer* device, std::string_view size) {
    struct Case {
        const char* kept;
        bool ground;
        bool interface;
        int frames;
    };
    /// Farther than the ground moves, so that its layers cover the window.
    constexpr Vec2 kPastTheWindow{10, 10};
    SDL_RendererInfo info{};
    // SDL's software renderer draws its ground every frame, and holds no interface.
    const bool software = SDL_GetRendererInfo(device, &info) == 0 && info.name == std::string_view("software");
    const Rect window = WindowPixels(device);
    PlainTexture layer(device);
    PlainTexture bar(device);
    PlainTexture box(device);
    layer.Paint({40, 40, 200, 255});
    bar.Paint({255, 74, 85, 255});
    box.Paint({40, 200, 40, 255});
    const EdgesOnTheGrid edges(bar);
    for (const Case& each : {Case{"among the first quads", false, false, 4}, Case{"in the ground", true, false, 6},
                             Case{"in the interface", false, true, kFramesTillAllIsKept}}) {
        if ((each.ground || each.interface) && software) continue;
        Batcher batcher(device);
        batcher.CheckKeptDrawing(true);
        int kept = 0;
        for (int frame = 0; frame < each.frames; ++frame) {
            batcher.SetClip(window);
            // What changes comes after what stays, but under the interface. The ground moves by whole pixels.
            const Vec2 scroll = each.ground ? Vec2{1.f * frame, -1.f * frame} : Vec2{};
            const Rect moving{{4.f * frame, 900}, {4.f * frame + 30, 930}};
            if (each.interface) box.AddTo(batcher, moving, 255);
            if (each.ground) batcher.BeginGround(scroll);
            if (each.interface) batcher.BeginInterface();
            const Rect under{window.min - kPastTheWindow + scroll, window.max + kPastTheWindow + scroll};
            for (int layers = 0; layers < 3; ++layers) layer.AddTo(batcher, under, 120);
            edges.AddTo(batcher, scroll);
            if (each.ground) batcher.EndGround();
            if (!each.interface) box.AddTo(batcher, moving, 255);
            EXPECT_NO_THROW(batcher.Submit({0, 0, 0, 255}, frame == 0, false))
                << size << ", " << each.kept << ", frame " << frame;
            kept += batcher.LastCheck().has_value();
        }
        EXPECT_GT(kept, 0) << size << ", " << each.kept;
    }
}

/// The sizes at which the game is mostly played.
constexpr std::array kGameSizes{WindowSize{540, 960}, WindowSize{720, 1280}, WindowSize{1080, 1920}};

// A quad that stays is drawn into a kept texture that GL draws into the other way up, and into the window through
// another projection, so that a side which lies where the rasteriser may round it either way can take in a pixel in
// one and leave it out in the other: a whole column of a monster's health bar, when its right end stopped there.
TEST_P(KeptEdgesTest, SidesWhereARasteriserMayRoundEitherWayLookAsIfDrawnInFull) {
    const LeakExemption graphicsDriver;
    LetWindowGrowTo(kGameSizes.back());
    for (const WindowSize size : kGameSizes) {
        SetWindowSize(size);
        CheckEdgesOnTheGrid(GetWindow().Device(), fmt::format("{}x{}", size.width, size.height));
    }
}

// Corners are moved onto the rasteriser's grid, and off the middles of pixels, so that a kept texture takes in what
// the window does; the window must still take in the pixels that SDL itself, drawing the quads as they are, takes in.
TEST_P(KeptEdgesTest, SidesMovedOntoTheGridTakeInWhatTheQuadsUnmovedDo) {
    const LeakExemption graphicsDriver;
    LetWindowGrowTo(kGameSizes.back());
    for (const WindowSize size : kGameSizes) {
        SetWindowSize(size);
        SDL_Renderer* device = GetWindow().Device();
        PlainTexture bar(device);
        bar.Paint({255, 74, 85, 255});
        const EdgesOnTheGrid edges(bar);
        Batcher batcher(device);
        batcher.SetClip(WindowPixels(device));
        edges.AddOnTheMiddlesTo(batcher);
        batcher.Submit({0, 0, 0, 255}, true, false);
        const Bitmap moved = batcher.ReadPixels();
        SDL_RenderSetClipRect(device, nullptr);
        SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
        SDL_RenderClear(device);
        edges.DrawOnTheMiddlesAsTheyAre(device);
        EXPECT_EQ(PixelsApart(moved, batcher.ReadPixels(), 0), 0) << size.width << "x" << size.height;
    }
}

// The same in a window on the display, whose renderer and surface are those that a player gets, at the game's size.
TEST_F(DrawingTest, SidesWhereARasteriserMayRoundEitherWayLookInTheWindowsRendererAsIfDrawnInFull) {
    const LeakExemption drivers;
    const VirtualDisplay display;
    const WindowSize size = kGameSizes.front();
    const Window window({.title = "Edges", .size = size});
    CheckEdgesOnTheGrid(window.Device(), fmt::format("{} at {}x{}", window.RendererName(), size.width, size.height));
}

TEST_F(DrawingTest, AnInterfaceThatStaysIsLaidOverWhatChangesAndLooksAsIfDrawnInFull) {
    const LeakExemption graphicsDriver;
    Image& figure = AddBox(Root(), kGreen, {}, {300, 300});
    // Panels that blend over the moving figure; a box that changes every frame on one, and an icon over that box.
    for (const Color color : {kBlue.WithAlpha(0.5f), kGreen.WithAlpha(0.3f), kRed.WithAlpha(0.2f)})
        AddBox(Ui(), color, {0, 0}, {500, 500});
    AddBox(Ui(), kRed.WithAlpha(0.4f), {0, 300}, {600, 200}).SetBlend(BlendMode::Additive);
    // Light added to the figure past what a pixel holds, under a shade.
    AddBox(Ui(), kGreen, {0, 40}, {100, 100}).SetBlend(BlendMode::Additive);
    AddBox(Ui(), Color::Rgb(0x000000, 0.5f), {0, 40}, {100, 100});
    Image& changing = AddBox(Ui(), kRed, {-100, -100}, {120, 120});
    AddBox(Ui(), kGreen.WithAlpha(0.7f), {-100, -100}, {60, 60});
    // An opaque bar over the figure, its sides between squares, that a label blends over and a changing box crosses.
    AddBox(Ui(), kBlue, {-10.3f, 130.7f}, {290.5f, 61.25f});
    AddBox(Ui(), kRed.WithAlpha(0.5f), {40, 130}, {100, 30});
    Image& crossing = AddBox(Ui(), kGreen, {-150, 130}, {30, 90});
    // Two more on the panels, apart.
    Image& other = AddBox(Ui(), kBlue.WithAlpha(0.8f), {150, 180}, {150, 60});
    Image& another = AddBox(Ui(), kRed.WithAlpha(0.8f), {-160, 200}, {100, 40});
    const auto step = [&] {
        const auto frame = static_cast<float>(Time::Frame());
        figure.GetNode().SetAnchoredPosition({std::sin(frame) * 100, 0});
        changing.SetColor(kRed.WithAlpha(0.3f + 0.05f * static_cast<float>(Time::Frame() % 10)));
        crossing.SetColor(kGreen.WithAlpha(0.5f + 0.05f * static_cast<float>(Time::Frame() % 10)));
        Step();
        const double shaded = WindowsShaded();
        return shaded;
    };

    const double inFull = step();
    // Most of the interface is laid over from its texture once it has stayed a while.
    double shaded = inFull;
    for (int frame = 0; frame < 40; ++frame) {
        shaded = step();
        EXPECT_LE(DifferenceFromInFull(), 2) << "frame " << frame;
    }
    EXPECT_LT(shaded, inFull - 0.2);
    // The bar, bar the squares along its sides, is laid from the texture without blending.
    const Rect bar = InWindow({{-155.55f, 100.075f}, {134.95f, 161.325f}});
    EXPECT_GT(WindowsLaidUnblended(), 0.5 * bar.Width() * bar.Height() / (Capture().width * Capture().height));
    // Panels that go are painted out of the texture, each in a box of its own.
    other.GetNode().SetActive(false);
    another.GetNode().SetActive(false);
    for (int frame = 0; frame < 3; ++frame) {
        step();
        EXPECT_LE(DifferenceFromInFull(), 2) << "after the panels went, frame " << frame;
    }
}

TEST_F(DrawingTest, AnSvgEmbedsATintedIconAtAnySize) {
    const auto source = LoadSvg(R"(<svg viewBox="0 0 40 20" data-slice="1 2 3 4">
        <icon name="plain-circle" x="22" y="2" size="16" fill="#f00" stroke="#00f" stroke-width="4"/></svg>)");
    EXPECT_EQ(source->size, (Vec2{40, 20}));
    EXPECT_EQ(source->slice.right, 3);

    const Bitmap bitmap = source->Rasterise(400, 100);
    EXPECT_EQ(bitmap.At(300, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(bitmap.At(220, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(bitmap.At(100, 50).a, 0);
}

TEST_F(DrawingTest, ABandOfAPictureIsThoseRowsOfTheWhole) {
    const auto source = LoadSvg(R"svg(<svg width="30" height="20">
        <defs><radialGradient id="g" cx="0.4" cy="0.6" r="0.7">
            <stop offset="0" stop-color="#fc0"/><stop offset="1" stop-color="#03f" stop-opacity="0.5"/>
        </radialGradient></defs>
        <rect width="30" height="20" fill="url(#g)"/><rect x="2" y="8.25" width="6" height="5" fill="#0f0"/>
        <circle cx="12" cy="9" r="6" fill="none" stroke="#f0f" stroke-width="1.5"/></svg>)svg");
    const Bitmap whole = source->Rasterise(300, 200);
    std::string error;
    const Bitmap band = source->RasteriseRows(300, 200, 73, 51, error);
    ASSERT_EQ(band.height, 51);
    EXPECT_EQ(error, "");
    // Only the smoothing of an edge that crosses the band's first row may differ, and only slightly.
    int worst = 0;
    int differing = 0;
    for (int y = 0; y < band.height; ++y) {
        for (int x = 0; x < band.width; ++x) {
            const Pixel a = band.At(x, y);
            const Pixel b = whole.At(x, 73 + y);
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            worst = std::max(worst, most);
            differing += most > 2;
        }
    }
    EXPECT_LE(worst, 8);
    EXPECT_LE(differing, 8);
    EXPECT_GT(source->BandsFor(1000, 1000), 1);
}

TEST_F(DrawingTest, PicturesNewToTheAtlasShowInTheFirstFrameThatDrawsThem) {
    // The whole screen, so the picture is rasterised in bands; the boxes over it are new pictures too.
    AddBox(Ui(), kGreen, {}, kDesignSize).SetSprite("icon/plain-circle");
    AddBox(Ui(), kRed, {-250, -400}, {100, 100}).SetSprite("icon/plain-square");
    AddBox(Ui(), kBlue, {250, -400}, {100, 100}).SetSprite("icon/anvil");
    // A capture draws two frames, and the second would find the pictures in the atlas, so only one is drawn here.
    Renderer& renderer = GetWindow().GetRenderer();
    const Bitmap frame = [&] {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return renderer.ReadPixels();
    }();
    EXPECT_EQ(SeenIn(frame, {0, 500}), "g");
    EXPECT_EQ(SeenIn(frame, {0, -500}), "g");
    EXPECT_EQ(SeenIn(frame, {-250, -400}), "r");
    EXPECT_EQ(renderer.DrawCallsOfLastFrame(), 1);
}

TEST_F(DrawingTest, BadArtIsAnErrorAndDrawsNothing) {
    for (const char* svg : {"", "<svg", "<svg/>", R"(<svg width="8" height="8" data-slice="5 0 5 0"/>)",
                            R"(<svg width="8" height="8"><icon name="no-such"/></svg>)"})
        EXPECT_THROW(LoadSvg(svg), std::runtime_error) << svg;

    ExpectError("no/such");
    AddBox(Ui(), kRed).SetSprite("no/such");
    EXPECT_EQ(Seen({}), "");
}

}  // namespace
