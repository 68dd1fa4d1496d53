#pragma once

#include <functional>
#include <optional>

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/host/InputEvents.h"
#include "engine/host/Window.h"
#include "engine/scene/Scene.h"
#include "support/ErrorWatch.h"
#include "support/NodeQuery.h"

class Script;

/// A scene without a window, on a virtual clock, with a seed and a fresh data folder, and the means to play it as a
/// person would. Whatever does not hold is thrown, an unexpected logged error included. Paths are `NodeQuery`'s.
///
/// Set GORVANE_LOG in the environment to see the log.
class Harness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kSlowFrameSeconds = 0.25;
    static constexpr double kUsualPatience = 30;

    /// Keeps its data in `dataFolder`, which outlives it, or else in a fresh folder of its own.
    explicit Harness(std::filesystem::path dataFolder = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    virtual ~Harness();

    /// Teaches `script` the lines that this harness carries out.
    virtual void AddCommands(Script& script);
    /// Ends the scene and makes the last checks of the log.
    virtual void Finish();

    // The scene

    Node& Root() const { return Scene::Current().Root(); }
    /// A canvas for what a test builds by itself, made on first use.
    Node& Ui();
    /// Loads a layout under `Ui` and runs a frame. A name that ends in ".xml" is the path of a file outside the assets.
    Node& ShowLayout(std::string_view name);
    /// Announces the quit and lets the last requests finish, as closing the window does; then `ResetScene`.
    void Quit();
    /// Replaces the scene with an empty one, without warning, as a kill would. The data folder stays.
    void ResetScene();

    void Seed(uint64_t seed) { random_.Seed(seed_ = seed); }
    uint64_t SeedInUse() const { return seed_; }
    const std::filesystem::path& DataPath() const { return keptData_.empty() ? folder_.Path() : keptData_; }
    ErrorWatch& Errors() { return errors_; }
    void ExpectError(std::string piece) { errors_.Expect(std::move(piece)); }

    // Time

    /// One frame, without drawing. The clock first stands still until every request has its answer.
    void Step(double seconds = kFrameSeconds);
    void Wait(double seconds);
    /// Runs frames as a slow device does, at a few a second: the fixed steps still run every 0.02 s, so the battle,
    /// the timers and the requests go on as in any other wait, for far less work. For waits of many minutes.
    void WaitAtFewFrames(double seconds);
    /// Runs frames until `done`; fails after `seconds`, saying that it waited for `what`.
    void WaitUntil(const std::function<bool()>& done, std::string_view what = "a condition",
                   double seconds = kUsualPatience);
    /// Until the path is visible.
    Node& WaitFor(std::string_view path, double seconds = kUsualPatience);
    /// Lets the clock run on past a request that gets no answer.
    void LetRequestsTimeOut(bool let = true) { requestsMayTimeOut_ = let; }

    DateTime UtcNow() const { return now_; }
    /// Moves the wall clock without running a frame.
    void SetUtcNow(DateTime now) { now_ = now; }

    // Looking

    bool IsVisible(std::string_view path) const { return !NodeQuery::FindVisible(path).empty(); }
    /// The first visible node on the path; fails when there is none.
    Node& Find(std::string_view path) const;
    /// The first text shown at or below the path; empty when there is none.
    std::string TextOf(std::string_view path) const;

    /// Resizes the window that is open, as a player does, or sets the size of the next. An off-screen window on GL
    /// draws only within the size that it was opened at, and reads back whatever memory held past it, so one that is
    /// open fails to grow past that size: `LetWindowGrowTo` opens it larger.
    void SetWindowSize(WindowSize size);
    /// Opens the next window off screen so that it can be resized up to `largest`. It costs every clearing of the
    /// window the larger area, so only tests that resize ask for it.
    void LetWindowGrowTo(WindowSize largest) { largestWindowSize_ = largest; }
    /// Opens the window on the display, with the renderer that a player's window gets, rather than off screen.
    void UseDisplay();
    /// Opens the window with SDL's renderer of that name, such as "software".
    void UseRenderer(std::string name);
    /// Opened on first use, off screen unless `UseDisplay` was called. Each frame that it draws from kept textures
    /// is checked against the same frame drawn in full, and a difference fails.
    Window& GetWindow();
    /// With `false`, windows opened from now on in this process draw each frame once, unchecked, as the game does:
    /// for measuring.
    static void CheckKeptDrawing(bool check) { checksKeptDrawing_ = check; }
    /// From the next frame on, in this scene and those after it, each frame is drawn and shown in the window as the
    /// game's main loop does, and checked as `GetWindow` says.
    void PresentFrames();
    /// With `true`, from the next frame drawn on, in this window and those after it, the atlas lays its pictures out
    /// afresh in each frame, on the pages that held others a frame before, as `Atlas::LetPagesGoEachFrame` says: so
    /// a picture that takes another's turn and is of its size, such as a switch's other look, lies exactly where that
    /// one did, and only the atlas's generation tells what was kept of the one from what is there now.
    void LayAtlasAnewEachFrame(bool anew);
    Bitmap Capture();
    void Shot(const std::filesystem::path& file) { Capture().SavePng(file); }

    // Playing. These send real events and run the frames that deliver them; a hidden or covered target fails.

    void Tap(std::string_view path) { Hold(path, 0); }
    void Tap(const Node& node);
    void TapAt(Vec2 point) { HoldAt(point, 0); }
    void Hold(std::string_view path, double seconds) { HoldAt(PointOn(path), seconds); }
    void HoldAt(Vec2 point, double seconds);
    /// Presses, moves by `distance`, rests so that nothing glides on, and lets go.
    void Drag(std::string_view path, Vec2 distance) { DragAt(PointOn(path), distance); }
    void DragAt(Vec2 start, Vec2 distance);
    /// Drags upwards, which brings `distance` more units of a list into view.
    void Scroll(std::string_view path, float distance) { Drag(path, {0, distance}); }
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }
    void Press(Key key) { Send(KeyEvent{key}); }
    void Back() { Press(Key::Escape); }
    void Send(const InputEvent& event);

protected:
    /// Runs before each frame, once the wall clock has moved.
    virtual void BeforeFrame() {}

private:
    /// Ties the showing of frames to this scene and this window.
    void StartPresenting();
    /// Counts what the open window drew, and closes it.
    void CloseWindow();
    Vec2 PointOn(std::string_view path) const;
    void AwaitAnswers() const;

    ErrorWatch errors_;
    TemporaryFolder folder_;
    std::filesystem::path keptData_;
    uint64_t seed_ = 1;
    Random random_{seed_};
    Random::Override seeded_{random_};
    DateTime now_{2026, 3, 4, 12};
    WallClock clock_{[this] { return now_; }};
    std::optional<DataFolder> data_;
    WindowSize windowSize_{540, 960};
    WindowSize largestWindowSize_;
    /// What the open window can draw in, off screen.
    WindowSize drawable_;
    static inline bool checksKeptDrawing_ = true;
    bool onDisplay_ = false;
    bool presentsFrames_ = false;
    bool laysAtlasAnew_ = false;
    Lifetime presenting_;
    std::string renderer_;
    std::optional<Window> window_;
    /// Those of the windows closed, with their renderers.
    int framesDrawn_ = 0;
    int keptFramesChecked_ = 0;
    std::optional<Scene> scene_;
    Handle<Node> ui_;
    bool requestsMayTimeOut_ = false;
};
