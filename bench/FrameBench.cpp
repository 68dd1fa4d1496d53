#include <benchmark/benchmark.h>

#include <cstdio>

#include "BareFrame.h"
#include "Measuring.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "support/GameHarness.h"

namespace {

constexpr int kSprites = 600;
constexpr int kLabels = 100;
/// Enough frames of bare drawing to even out the driver's threads.
constexpr int kBareFrames = 60;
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
    ReportAtMost(state, "draw_calls", mostCalls, 80);
    // A skill's burst adds its translucent layers over the whole field for a moment; the target is for the fight.
    state.counters["most_quad_area"] = mostWindows;
    ReportAtMost(state, "quad_area", windows / state.iterations(), 3);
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

/// The battle under the HUD in a window on the display, as a player sees it: the processor time of a whole frame,
/// with the rasterising threads of a software driver, and what the frame sends to be drawn.
void BattleInWindow(benchmark::State& state) {
    GameHarness game;
    game.UseDisplay();
    game.SetWindowSize({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    StartBusyBattle(game);
    WarmUpDrawing(game);
    Window& window = game.GetWindow();
    double milliseconds = 0;
    int mostCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        milliseconds += ProcessMilliseconds([&] {
            game.Step();
            window.Present();
        });
        mostCalls = std::max(mostCalls, window.GetRenderer().DrawCallsOfLastFrame());
    }
    SDL_RendererInfo renderer;
    SDL_GetRendererInfo(window.Device(), &renderer);
    std::fprintf(stderr, "The window draws with SDL's %s renderer\n", renderer.name);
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
    const double bareMilliseconds = presenting([&] { bare.Draw(); });
    const double limitMilliseconds = presenting([&] { bare.DrawVisibleOnce(); });
    state.counters["processor_ms"] = milliseconds / state.iterations();
    state.counters["bare_sdl_ms"] = bareMilliseconds;
    state.counters["limit_ms"] = limitMilliseconds;
    ReportAtMost(state, "draw_calls", mostCalls, 80);
    ReportAtMost(state, "quad_area", bare.WindowsCovered(), 3);
}

BENCHMARK(SceneAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BattleAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(BattleInWindow)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

}  // namespace
