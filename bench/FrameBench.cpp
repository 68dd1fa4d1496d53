#include <SDL_hints.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BareFrame.h"
#include "Measuring.h"
#include "engine/core/FrameCosts.h"
#include "engine/host/Window.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "support/GameHarness.h"

namespace {

constexpr int kSprites = 600;
constexpr int kLabels = 100;
/// Enough frames of bare drawing to even out the driver's threads.
constexpr int kBareFrames = 60;
/// A veteran's battle is played this long at each size, for the rare frames.
constexpr double kBattleSeconds = 60;
/// The targets: a frame takes few draw calls and no frame holds the battle up, however long it is played.
constexpr int kMostDrawCalls = 80;
/// The goal of a frame, held on the main thread's wall time less its wait for the driver to finish drawing.
constexpr double kFrameGoalMilliseconds = 50;
constexpr double kQuadArea = 3;
/// Draw calls that most frames of a battle should keep within.
constexpr int kFewDrawCalls = 20;
constexpr std::array kPictures{"icon/anvil", "icon/crown", "icon/broadsword", "icon/heart-plus"};

Node& AddScattered(Node& parent) {
    Random& random = Random::Game();
    Node& node = parent.AddChild("Item");
    node.SetLocalPosition(kDesignSize * Vec2{random.Range(-0.4f, 0.4f), random.Range(-0.45f, 0.45f)});
    return node;
}

void Populate(Harness& harness) {
    for (int index = 0; index < kSprites; ++index)
        AddScattered(harness.Root()).AddComponent<SpriteRenderer>().SetSprite(kPictures[index % kPictures.size()]);
    for (int index = 0; index < kLabels; ++index) {
        auto& label = AddScattered(harness.Ui()).AddComponent<Label>();
        label.SetStyle({.outline = 2});
        label.SetText(fmt::format("Level {}", index));
    }
}

/// Whole frames of the engine against bare SDL drawing the same quads, in turns so that both meet the same load.
void CompareWithBareSdl(benchmark::State& state, Harness& harness) {
    WarmUpDrawing(harness);
    Window& window = harness.GetWindow();
    double engineTime = 0;
    double bareTime = 0;
    double limitTime = 0;
    int mostQuads = 0;
    int mostCalls = 0;
    double mostWindows = 0;
    double windows = 0;
    for ([[maybe_unused]] auto iteration : state) {
        engineTime += MillisecondsToFinish(window, [&] {
            harness.Step();
            window.GetRenderer().DrawFrame();
        });
        const BareFrame bare(window);
        bareTime += MillisecondsToFinish(window, [&] { bare.Draw(); });
        limitTime += MillisecondsToFinish(window, [&] { bare.DrawVisibleOnce(); });
        mostQuads = std::max(mostQuads, bare.Quads());
        mostCalls = std::max(mostCalls, window.GetRenderer().DrawCallsOfLastFrame());
        mostWindows = std::max(mostWindows, bare.WindowsCovered());
        windows += bare.WindowsCovered();
    }
    state.counters["quads"] = mostQuads;
    state.counters["engine_ms"] = engineTime / state.iterations();
    state.counters["bare_sdl_ms"] = bareTime / state.iterations();
    state.counters["limit_ms"] = limitTime / state.iterations();
    state.counters["to_limit"] = engineTime / limitTime;
    ReportAtMost(state, "ratio", engineTime / bareTime, 1.5);
    ReportAtMost(state, "draw_calls", mostCalls, kMostDrawCalls);
    // A skill's burst adds its translucent layers over the whole field for a moment; the target is for the fight.
    state.counters["most_quad_area"] = mostWindows;
    ReportAtMost(state, "quad_area", windows / state.iterations(), kQuadArea);
}

void SceneAgainstBareSdl(benchmark::State& state) {
    Harness harness;
    Populate(harness);
    CompareWithBareSdl(state, harness);
}

/// A late hero with a full line-up, fighting under the HUD.
void BattleAgainstBareSdl(benchmark::State& state) {
    GameHarness game;
    StartBusyBattle(game);
    CompareWithBareSdl(state, game);
}

/// What the frames of a battle really send to be drawn, the held interface included.
class SentToDriver {
public:
    SentToDriver(Renderer& renderer, double windowPixels) : renderer_(renderer), windowPixels_(windowPixels) {
        renderer.GetBatcher().OnDrawCall.Subscribe(recording_, [this](const Batch& batch) {
            for (size_t quad = 0; quad + kCorners <= batch.vertices.size(); quad += kCorners)
                frameArea_ += AreaOf(&batch.vertices[quad]);
        });
    }

    /// Takes in the frame just drawn.
    void EndFrame() {
        const int calls = renderer_.DrawCallsOfLastFrame();
        mostCalls_ = std::max(mostCalls_, calls);
        drawn_.push_back(calls);
        const double windows = std::exchange(frameArea_, 0) / windowPixels_;
        windows_ += windows;
        mostWindows_ = std::max(mostWindows_, windows);
    }

    int MostCalls() const { return mostCalls_; }
    int MedianCalls() {
        std::ranges::nth_element(drawn_, drawn_.begin() + drawn_.size() / 2);
        return drawn_[drawn_.size() / 2];
    }
    /// The share of frames that take more than that many draw calls.
    double ShareOver(int calls) const {
        return static_cast<double>(std::ranges::count_if(drawn_, [&](int each) { return each > calls; })) /
               drawn_.size();
    }
    double Windows() const { return windows_ / drawn_.size(); }
    double MostWindows() const { return mostWindows_; }

private:
    static constexpr size_t kCorners = 4;

    Renderer& renderer_;
    const double windowPixels_;
    const Lifetime recording_;
    double frameArea_ = 0;
    double windows_ = 0;
    double mostWindows_ = 0;
    int mostCalls_ = 0;
    std::vector<int> drawn_;
};

/// Blocks until the requests of the frames so far are answered. The harness holds its virtual time still while a
/// request is in flight, which the game itself never waits for, so a frame that a player sees starts after this.
void AwaitTheServer() {
    constexpr double kPatienceSeconds = 60;
    if (!HttpClient::Current().WaitForAnswers(kPatienceSeconds)) Fail("The server did not answer");
}

/// Says on the error stream, beside the results, what the figures of `BattleInWindow` are, which of them are held to
/// what, and how to repeat one.
void ExplainBattleInWindow(const SDL_RendererInfo& renderer) {
    const bool waitsForRefresh = (renderer.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::fprintf(stderr,
                 "BattleInWindow draws with SDL's %s renderer, presenting %s, and draws every frame that it plays, "
                 "one after another. Over a minute of battle it holds three limits at every size: "
                 "longest_frame_work_ms, the main thread's wall time from a frame's start until the frame has been "
                 "presented, less its wait in presenting for the driver to finish drawing, in the longest frame, at "
                 "most %.0f ms: the game's own work, its waits on its own threads, and its uploads and read-backs "
                 "(the harness's waits for the server, which the game never makes, are left out); "
                 "most_draw_calls, the draw calls of the frame that makes most, at most %d; quad_area, the area of "
                 "the quads sent, in windows, on average over the frames, at most %.0f. Shown and not held: "
                 "longest_frame_wait_ms, the same wall time with the wait in presenting, and longest_present_wait_ms, "
                 "that wait alone, in the frame where it is longest: a software GL rasterises on the processor, on "
                 "the cores the game's threads use, which a graphics card does beside them, so these depend on how "
                 "many cores the driver has and what else runs on them (three cores are not enough for a 1080-wide "
                 "battle to keep its wait within %.0f ms in every frame); frames_over_goal, of the frames played "
                 "(frames), those whose wait with the "
                 "driver's part was over it, each told above with where its time went; processor_ms, the processor "
                 "time of a frame, the driver's rasterising threads included; longest_main_thread_ms, the main "
                 "thread's own processor time in its busiest frame, which leaves out what it stands blocked on; "
                 "median_draw_calls, share_over_20_calls and most_quad_area. bare_sdl_ms and limit_ms are "
                 "references, no bound on the engine: bare SDL replays the last frame's quads alone, drawn in full "
                 "each time (limit_ms only where each shows, once), nothing kept or held and no pixels read back, in "
                 "processor time. To repeat one size: gorvane-bench --benchmark_filter='BattleInWindow/width:1080/', "
                 "under taskset -c to choose its cores; the same battle started by a player: "
                 "tools/start-frames.sh --veteran --battle 60 --size 1080x1920 build/release/bin/gorvane\n",
                 renderer.name,
                 waitsForRefresh
                     ? "in step with the display's refresh, whose wait counts in every frame, as the device "
                       "refused to present otherwise"
                     : "without waiting for the display's refresh",
                 kFrameGoalMilliseconds, kMostDrawCalls, kQuadArea, kFrameGoalMilliseconds);
}

/// Opens the windows made while it stands with no wait for the display's refresh, which would set the pace of the
/// frames rather than their work.
class NoWaitForRefresh {
public:
    NoWaitForRefresh() { SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); }
    ~NoWaitForRefresh() { SDL_ResetHint(SDL_HINT_RENDER_VSYNC); }
    NoWaitForRefresh(const NoWaitForRefresh&) = delete;
    NoWaitForRefresh& operator=(const NoWaitForRefresh&) = delete;
};

/// Wall time and the main thread's processor time of one part of a frame.
struct Spent {
    double wall = 0;
    double mainThread = 0;

    static Spent On(const std::function<void()>& work) {
        Spent spent;
        spent.mainThread = ThreadMilliseconds([&] { spent.wall = WallMilliseconds(work); });
        return spent;
    }
};

/// The longest of the frames played, in the main thread's wall time and in its processor time, and the processor
/// time of all the program's threads over them.
struct FrameTimes {
    /// The main thread's wall time with its wait for the driver to finish drawing the frame left out: its own work
    /// and its waits on the game's own threads.
    double longestWork = 0;
    double longestWait = 0;
    /// The driver's part alone: on a graphics card it draws beside the next frame, but a software GL draws it on the
    /// processor, on the same cores as the game's threads.
    double longestPresent = 0;
    double longestMainThread = 0;
    double processor = 0;
    int frames = 0;
    /// Those whose wait, the driver's part included, was over the goal, to tell one long frame from many.
    int framesOverGoal = 0;

    /// Plays a frame and draws it, as the game's main loop does. A frame over the goal is told on the error stream
    /// with where its time went: stepping the game, drawing and presenting it, and the kinds of work in them.
    void Play(GameHarness& game, Window& window) {
        Spent step;
        Spent present;
        processor += ProcessMilliseconds([&] {
            step = Spent::On([&] { game.Step(); });
            present = Spent::On([&] { window.Present(); });
        });
        const double wait = step.wall + present.wall;
        const double mainThread = step.mainThread + present.mainThread;
        const double presenting = FrameCosts::Milliseconds(Window::kPresentingCost);
        const std::string costs = FrameCosts::TakeSummary();
        longestMainThread = std::max(longestMainThread, mainThread);
        longestWait = std::max(longestWait, wait);
        longestWork = std::max(longestWork, wait - presenting);
        longestPresent = std::max(longestPresent, presenting);
        if (wait > kFrameGoalMilliseconds) {
            ++framesOverGoal;
            std::fprintf(stderr,
                         "Frame %d took %.1f ms, %.1f ms of it on the main thread: stepping %.1f ms (%.1f), drawing "
                         "and presenting %.1f ms (%.1f); %s\n",
                         frames, wait, mainThread, step.wall, step.mainThread, present.wall, present.mainThread,
                         costs.c_str());
        }
        ++frames;
    }
};

/// Has each frame's kinds of work added up while it stands, for the log of a frame over the goal.
class CountingFrameCosts {
public:
    CountingFrameCosts() { FrameCosts::Enable(true); }
    ~CountingFrameCosts() { FrameCosts::Enable(false); }
    CountingFrameCosts(const CountingFrameCosts&) = delete;
    CountingFrameCosts& operator=(const CountingFrameCosts&) = delete;
};

/// A minute of the battle under the HUD in a window on the display, as a player sees it. Every frame played is drawn,
/// and the goal of a frame is held on the main thread's wall time, from the frame's start until it has been presented,
/// less its wait in presenting for the driver to finish drawing: so a frame that stands blocked on the game's own
/// threads, or on an upload or a read-back, counts in full, and the driver's rasterising, which a software GL does on
/// the game's cores, is shown beside it.
void BattleInWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const NoWaitForRefresh noWait;
    GameHarness game;
    game.UseDisplay();
    game.SetWindowSize({width, height});
    StartBusyBattleFromTheTitle(game);
    // The harness runs the sign-in's frames undrawn, so the battle's pictures are rasterised here, as the player's
    // frames do while the screens open, rather than in the minute measured.
    WarmUpDrawing(game);
    Window& window = game.GetWindow();
    SentToDriver sent(window.GetRenderer(), double{1} * width * height);
    FrameTimes times;
    for ([[maybe_unused]] auto iteration : state) {
        const CountingFrameCosts counting;
        PlayAttentively(kBattleSeconds, Harness::kFrameSeconds, [&] {
            AwaitTheServer();
            times.Play(game, window);
            sent.EndFrame();
        });
    }
    // Standard output holds the results alone, which may be JSON.
    SDL_RendererInfo renderer;
    SDL_GetRendererInfo(window.Device(), &renderer);
    ExplainBattleInWindow(renderer);
    const BareFrame bare(window);
    const auto presenting = [&](const std::function<void()>& draw) {
        return ProcessMilliseconds([&] {
                   for (int frame = 0; frame < kBareFrames; ++frame) {
                       draw();
                       SDL_RenderPresent(window.Device());
                   }
               }) /
               kBareFrames;
    };
    state.counters["processor_ms"] = times.processor / times.frames;
    state.counters["bare_sdl_ms"] = presenting([&] { bare.Draw(); });
    state.counters["limit_ms"] = presenting([&] { bare.DrawVisibleOnce(); });
    state.counters["median_draw_calls"] = sent.MedianCalls();
    state.counters["share_over_20_calls"] = sent.ShareOver(kFewDrawCalls);
    state.counters["most_quad_area"] = sent.MostWindows();
    // Its processor time leaves out what the main thread stands blocked on, so it is shown beside the goal.
    state.counters["longest_main_thread_ms"] = times.longestMainThread;
    state.counters["longest_frame_wait_ms"] = times.longestWait;
    state.counters["longest_present_wait_ms"] = times.longestPresent;
    state.counters["frames_over_goal"] = times.framesOverGoal;
    state.counters["frames"] = times.frames;
    // A name of its own: `longest_frame_ms` and `longest_seen_frame_ms` were measured otherwise, and
    // `longest_frame_wait_ms`, held before with the driver's wait in it, is shown beside it.
    ReportAtMost(state, "longest_frame_work_ms", times.longestWork, kFrameGoalMilliseconds);
    ReportAtMost(state, "most_draw_calls", sent.MostCalls(), kMostDrawCalls);
    ReportAtMost(state, "quad_area", sent.Windows(), kQuadArea);
}

BENCHMARK(SceneAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BattleAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(BattleInWindow)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
