#include <SDL_render.h>

#include <csignal>
#include <thread>

#include "engine/host/Application.h"
#include "engine/host/LeakExemption.h"
#include "engine/host/MainLoop.h"
#include "engine/host/SystemEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/HarnessTest.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr const char* kControls = R"(
<Column padding="40" gap="40">
  <Button name="Button" literal="Press"/>
  <Slider name="Slider"/>
  <Input name="Input"/>
  <ScrollView name="List" height="400"><Column><Node height="2000"/></Column></ScrollView>
</Column>)";

class RealWindowTest : public EngineTest {
protected:
    RealWindowTest() { window_.GetRenderer().CheckKeptDrawing(true); }

    /// Has xdotool act on the window, then runs frames until `done`.
    void Act(const std::string& commands, const std::function<bool()>& done) {
        ASSERT_EQ(std::system(("xdotool search --sync --name Trial windowfocus " + commands).c_str()), 0);
        WaitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                PumpSystemEvents(window_);
                return done();
            },
            commands);
    }

    std::string MoveTo(const Component& target, float across = 0.5f) const {
        const Rect box = target.GetNode().WorldRect();
        const Vec2 point = window_.ScreenToPointer().Apply(box.min + box.Size() * Vec2{across, 0.5f});
        return fmt::format(" mousemove --window %1 {:.0f} {:.0f} ", point.x, point.y);
    }

    LeakExemption drivers_;
    VirtualDisplay display_;
    /// Wider than the game, so that the pointer has to be mapped past the bars at the sides.
    Window window_{{.title = "Trial", .size = {700, 640}}};
};

TEST_F(RealWindowTest, MouseAndKeysClickDragScrollAndType) {
    Node& root = Ui().AddChild(Layouts::BuildFromText(kControls, "Controls"));
    auto& button = *root.GetComponentInChildren<Button>();
    auto& slider = *root.GetComponentInChildren<Slider>();
    auto& list = *root.GetComponentInChildren<ScrollView>();
    auto& input = *root.GetComponentInChildren<Input>();
    Step();
    window_.Present();

    int clicks = 0;
    button.OnClick(root, [&] { ++clicks; });
    Act(MoveTo(button) + "click 1", [&] { return clicks == 1; });
    Act(MoveTo(slider, 0.1f) + "mousedown 1" + MoveTo(slider, 0.9f) + "mouseup 1",
        [&] { return slider.GetValue() > 0.8f && !InputEvents::Current().IsPointerDown(); });
    Act(MoveTo(list) + "click 5", [&] { return list.VerticalPosition() < 0.99f; });

    Act(MoveTo(input) + "click 1", [&] { return InputEvents::Current().TextField().has_value(); });
    PumpSystemEvents(window_);
    Act("key --window 0 H e r x BackSpace o", [&] { return input.Text() == "Hero"; });
    InputEvents::Current().SetClipboard("용사");
    Act("key --window 0 ctrl+v", [&] { return input.Text() == "Hero용사"; });
    Act("key --window 0 Return", [&] { return !InputEvents::Current().TextField(); });
    Act("key --window 0 Escape", [&] { return InputEvents::Current().BackPressed(); });
}

// The window's own renderer draws into a texture the other way up, so a layer whose edge runs through the middles of
// a row of pixels took that row in one and left it out in the other.
TEST_F(RealWindowTest, AKeptBottomLooksInTheWindowsRendererAsIfDrawnInFull) {
    const auto addLayer = [&](Color color, Vec2 size) {
        Node& node = Ui().AddChild("Layer");
        node.SetSize(size);
        node.AddComponent<Image>().SetColor(color);
        return &node;
    };
    addLayer(Color::Rgb(0x3050A0, 0.6f), {5000, 5000});
    addLayer(Color::Rgb(0xA03050, 0.5f), {5000, 5000});
    // Half the design's units to a pixel here: its edges lie on the middles of rows.
    addLayer(Color::Rgb(0x50A030, 0.5f), {5000, 202});
    Node& mover = *addLayer(Color::Rgb(0xFFFFFF), {30, 30});
    Renderer& renderer = window_.GetRenderer();
    Step();
    for (int frame = 0; frame < 3; ++frame) {
        mover.SetAnchoredPosition({10.f * frame, 0});
        renderer.DrawFrame();
        const Bitmap kept = renderer.ReadPixels();
        renderer.KeepUnchangedBottom(false);
        renderer.DrawFrame();
        renderer.KeepUnchangedBottom(true);
        EXPECT_TRUE(kept.pixels == renderer.ReadPixels().pixels) << "frame " << frame;
    }
}

// The ground is moved in a texture drawn the other way up, and the interface laid over from another.
TEST_F(RealWindowTest, AMovedGroundAndAHeldInterfaceLookInTheWindowsRendererAsIfDrawnInFull) {
    const auto addLayer = [&](Node& parent, Color color, Vec2 at, Vec2 size) -> Image& {
        Node& node = parent.AddChild("Layer");
        node.SetAnchoredPosition(at);
        node.SetSize(size);
        auto& image = node.AddComponent<Image>();
        image.SetColor(color);
        return image;
    };
    // Enough of it, beside the bands that the window leaves round the screen, to be worth holding.
    for (const Color color : {Color::Rgb(0x3050A0, 0.6f), Color::Rgb(0x30A050, 0.4f), Color::Rgb(0xA0A030, 0.3f)})
        addLayer(Root(), color, {}, {5000, 5000}).SetSortingLayer(SortingLayer::Ground);
    for (int tile = 0; tile < 12; ++tile) {
        addLayer(Root(), Color::Rgb(0xA03050, 0.5f), {tile % 4 * 250.f - 375, tile / 4 * 303.f - 400}, {101, 202})
            .SetSortingLayer(SortingLayer::Ground);
    }
    Image& figure = addLayer(Root(), Color::Rgb(0xFFFFFF), {}, {30, 30});
    for (const float alpha : {0.5f, 0.4f, 0.3f}) addLayer(Ui(), Color::Rgb(0x50A030, alpha), {0, -200}, {400, 202});
    // An opaque bar, laid without blending, its sides between the squares that are laid so.
    addLayer(Ui(), Color::Rgb(0x2060C0), {-150.3f, 150.6f}, {200.5f, 80.25f});
    Image& changing = addLayer(Ui(), Color::Rgb(0xFF8000), {0, -200}, {60, 60});
    Renderer& renderer = window_.GetRenderer();
    // The held interface is laid over from a texture of colour weighted by its cover.
    const SDL_BlendMode weighted =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    int laidOver = 0;
    const Lifetime recording;
    renderer.GetBatcher().OnDrawCall.Subscribe(recording, [&](const Batch& batch) {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        if (batch.texture && SDL_GetTextureBlendMode(batch.texture, &blend) == 0 && blend == weighted) ++laidOver;
    });
    Step();
    // Long enough for the interface to be held.
    for (int frame = 0; frame < 40; ++frame) {
        Camera::World().position += Vec2{frame % 3 * 3.5f, frame % 2 * -5.f};
        figure.GetNode().SetAnchoredPosition(Camera::World().position + Vec2{8.f * frame, 0});
        changing.SetColor(Color::Rgb(0xFF8000, 0.2f + 0.1f * static_cast<float>(frame % 5)));
        renderer.DrawFrame();
        const Bitmap shown = renderer.ReadPixels();
        renderer.KeepUnchangedBottom(false);
        renderer.DrawFrame();
        renderer.KeepUnchangedBottom(true);
        EXPECT_LE(LargestDifference(shown, renderer.ReadPixels()), 2) << "frame " << frame;
    }
    EXPECT_GT(laidOver, 0) << "the interface was never held";
}

// A cooldown's wedge of turned quads, whose sides meet on the middle of a pixel, over a moving figure: the texture that
// would hold it is drawn the other way up, and its sides at a slant could take in another pixel there.
TEST_F(RealWindowTest, ACooldownsWedgeLooksInTheWindowsRendererAsIfDrawnInFull) {
    const auto addLayer = [&](Node& parent, Color color, Vec2 at, Vec2 size) -> Image& {
        Node& node = parent.AddChild("Layer");
        node.SetAnchoredPosition(at);
        node.SetSize(size);
        auto& image = node.AddComponent<Image>();
        image.SetColor(color);
        return image;
    };
    Image& figure = addLayer(Root(), Color::Rgb(0xFFFFFF), {}, {300, 300});
    for (const float alpha : {0.5f, 0.4f, 0.3f}) addLayer(Ui(), Color::Rgb(0x50A030, alpha), {}, {600, 900});
    // At half a pixel to a unit, its centre lies on the middle of a pixel.
    Image& wedge = addLayer(Ui(), Color::Rgb(0x30FF30, 0.6f), {-99, -199}, {120, 120});
    wedge.SetSprite("icon/plain-square");
    wedge.SetFillMethod(FillMethod::Clockwise);
    wedge.SetFillAmount(0.01f);
    Renderer& renderer = window_.GetRenderer();
    int kept = 0;
    // Past the half second after which what stays in the interface may be held.
    for (int frame = 0; frame < 35; ++frame) {
        figure.GetNode().SetAnchoredPosition({std::sin(static_cast<float>(frame)) * 100, 0});
        Step();
        EXPECT_NO_THROW(renderer.DrawFrame()) << "frame " << frame;
        kept += renderer.GetBatcher().LastCheck().has_value();
    }
    EXPECT_GT(kept, 0) << "the panels were never held";
}

TEST_F(RealWindowTest, ATerminationSignalEndsTheLoopAndAnnouncesTheQuit) {
    int quits = 0;
    Application::Current().OnQuit.Subscribe(Root(), [&] { ++quits; });
    Scene::Current().On(Phase::EndOfFrame).Subscribe(Root(), [] {
        if (Time::Frame() == 3) std::raise(SIGTERM);
    });
    RunMainLoop(window_);
    EXPECT_EQ(quits, 1);
}

}  // namespace
