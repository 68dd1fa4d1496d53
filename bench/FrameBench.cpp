#include <benchmark/benchmark.h>

#include "BareFrame.h"
#include "Measuring.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "support/GameHarness.h"

namespace {

constexpr int kSprites = 600;
constexpr int kLabels = 100;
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
    int mostQuads = 0;
    int mostCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        engineTime += MillisecondsToFinish(window, [&] {
            harness.Step();
            window.GetRenderer().DrawFrame();
        });
        const BareFrame bare(window);
        bareTime += MillisecondsToFinish(window, [&] { bare.Draw(); });
        mostQuads = std::max(mostQuads, bare.Quads());
        mostCalls = std::max(mostCalls, window.GetRenderer().DrawCallsOfLastFrame());
    }
    state.counters["quads"] = mostQuads;
    state.counters["engine_ms"] = engineTime / state.iterations();
    state.counters["bare_sdl_ms"] = bareTime / state.iterations();
    ReportAtMost(state, "ratio", engineTime / bareTime, 1.5);
    ReportAtMost(state, "draw_calls", mostCalls, 80);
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

BENCHMARK(SceneAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BattleAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
