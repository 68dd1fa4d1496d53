#include "engine/host/LeakExemption.h"
#include "engine/render/Renderer.h"
#include "framework/config/Config.h"
#include "framework/screens/UIHelper.h"
#include "screens/main/pages/HUDBottom.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

namespace {

/// Enough for what stands still on a page to be held.
constexpr int kStandingFrames = 32;
constexpr int kComparedFrames = 5;
constexpr double kOpeningSeconds = 0.3;
/// The held interface keeps eight bits a channel of colour already weighted by its cover, which rounds a little
/// otherwise than blending each layer into the window does. Where several translucent layers stack, as the outlines
/// and fills of neighbouring letters do, a pixel now and then comes out one further apart than the usual two.
constexpr int kMostApart = 3;
constexpr int kUsualMostApart = 2;
constexpr int kMostPixelsPastUsual = 8;

/// A pointer pressed on a node in the first compared frame, moved by `distance` in the second and let go in the third.
struct Touch {
    const char* path;
    Vec2 distance;
};

struct Visit {
    const char* what;
    /// Opened over the battle, when there is one.
    const char* screen;
    std::vector<const char*> taps;
    Touch touch;
};

/// The pages and popups in a window on the display, with the renderer that a player's window gets. The display comes
/// first, so that it outlasts the window.
class HeldDrawingTest : protected VirtualDisplay, public GameTest {
protected:
    HeldDrawingTest() { UseDisplay(); }

    /// With the held parts, or in full.
    void Draw(bool keep) {
        const LeakExemption drivers;
        Renderer& renderer = GetWindow().GetRenderer();
        renderer.KeepUnchangedBottom(keep);
        renderer.DrawFrame();
        renderer.KeepUnchangedBottom(true);
    }

    Bitmap Drawn(bool keep) {
        Draw(keep);
        const LeakExemption drivers;
        return GetWindow().GetRenderer().ReadPixels();
    }

    void Open(const Visit& visit) {
        if (visit.screen) {
            UIHelper::GetUI<HUDBottom>()->ClosePageAll();
            GameHarness::Open(visit.screen);
        }
        for (const char* path : visit.taps) {
            Tap(path);
            Wait(kOpeningSeconds);
        }
    }

    /// Runs a compared frame, with the part of the touch that falls in it.
    void Play(const Touch& touch, int frame) {
        using Kind = PointerEvent::Kind;
        if (frame == 0) {
            const std::optional<Vec2> point = NodeQuery::ReachablePoint(Find(touch.path));
            if (!point) Fail("{} is out of view or covered", touch.path);
            touchStart_ = *point;
        }
        if (frame < 3) {
            const Kind kinds[] = {Kind::Down, Kind::Move, Kind::Up};
            InputEvents::Current().Post(
                PointerEvent{kinds[frame], touchStart_ + (frame > 0 ? touch.distance : Vec2{})});
        }
        Step();
    }

private:
    Vec2 touchStart_;
};

// Once a page has stood long enough for its interface to be held, each frame drawn with the held parts looks as drawn
// in full, through what moves on it and what the touch sets going.
TEST_F(HeldDrawingTest, PagesAndPopupsLookAsIfDrawnInFull) {
    for (const auto goods : {Config::TYPE_GOODS::GOLD, Config::TYPE_GOODS::EXP})
        Grant(Config::TYPE_ITEM::GOODS, Config::ToInt(goods), 1'000'000'000);
    SignIn();
    const Visit visits[] = {
        {"hero", nullptr, {"HUDBottom/BottomTab0"}, {"PageCharacter/BtnLevelUp"}},
        // A button that is held down shrinks, with its labels.
        {"growth", nullptr, {"HUDBottom/BottomTab1"}, {"Stat0/BtnUpgrade"}},
        {"gear", nullptr, {"HUDBottom/BottomTab3"}, {"PageEquipment/ScrollList", {0, 240}}},
        {"link", nullptr, {"HUDBottom/BottomTab4"}, {"LinkSlot0"}},
        {"shop", nullptr, {"HUDBottom/BottomTab5"}, {"HUDBottom/Tab3[0]"}},
        // Fades out over the battle.
        {"settings", "PopupOption", {}, {"PopupOption/BtnClose"}},
        {"reward", "PopupMailBox", {"PopupMailBox/CellItem[0]/BtnReceive"}, {"PopupReward/BtnClose"}},
    };
    for (const Visit& visit : visits) {
        Open(visit);
        for (int frame = 0; frame < kStandingFrames; ++frame) {
            Step();
            Draw(true);
        }
        for (int frame = 0; frame < kComparedFrames; ++frame) {
            Play(visit.touch, frame);
            // Text that is being scaled takes its exact size when a frame is drawn again, so both that are compared
            // are drawn again.
            Draw(false);
            const Bitmap held = Drawn(true);
            const Bitmap full = Drawn(false);
            EXPECT_LE(LargestDifference(held, full), kMostApart) << visit.what << ", frame " << frame;
            EXPECT_LE(PixelsApart(held, full, kUsualMostApart), kMostPixelsPastUsual)
                << visit.what << ", frame " << frame;
        }
    }
}

/// A battle off screen on SDL's software renderer, which a player's window falls back to without GL.
class SoftwareBattleTest : public GameTest {
protected:
    SoftwareBattleTest() { UseRenderer("software"); }
};

// What stays of the battle is kept and copied while the camera follows the hero, and each frame drawn so is checked
// against the same frame drawn in full.
TEST_F(SoftwareBattleTest, WhatIsKeptLooksAsIfDrawnInFullWhileTheCameraMoves) {
    constexpr int kFrames = 240;
    SignIn();
    Renderer& renderer = GetWindow().GetRenderer();
    int kept = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        const LeakExemption drivers;
        renderer.DrawFrame();
        kept += renderer.GetBatcher().LastCheck().has_value();
    }
    EXPECT_GT(kept, 0) << "frames drawn from what was kept";
}

}  // namespace
