// What it costs to leave the game running: processor time, memory, and whatever a session leaves behind.

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "Measuring.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/host/MainLoop.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Renderer.h"
#include "player/UserDataSystem.h"
#include "support/GameHarness.h"
#include "support/SessionLeftovers.h"

namespace {

constexpr double kMinute = 60;
constexpr double kLongFrameSeconds = 0.1;

/// At sixty frames to the second, with the waits for the server.
void SpeedWithoutDrawing(benchmark::State& state) {
    constexpr double kSeconds = 10 * kMinute;
    GameHarness game;
    StartBusyBattle(game);
    for ([[maybe_unused]] auto iteration : state) {
        const double milliseconds = WallMilliseconds([&] { PlayAttentively(game, kSeconds, Harness::kFrameSeconds); });
        ReportAtLeast(state, "times_real_time", kSeconds * 1000 / milliseconds, 200);
    }
}

/// The share of one core that the real main loop takes in a window on the display, the graphics driver's threads
/// included.
double CoreShare(const std::function<void(GameHarness&)>& prepare) {
    constexpr double kWarmUpSeconds = 1;
    constexpr double kSeconds = 3;
    GameHarness game;
    game.UseDisplay();
    StartBusyBattle(game);
    WarmUpDrawing(game);
    prepare(game);

    std::clock_t start = 0;
    std::clock_t end = 0;
    Timer::After(Scene::Current(), kWarmUpSeconds, [&] { start = std::clock(); });
    Timer::After(Scene::Current(), kWarmUpSeconds + kSeconds, [&] {
        end = std::clock();
        Application::Current().Quit();
    });
    RunMainLoop(game.GetWindow());
    return (end - start) / kSeconds / CLOCKS_PER_SEC;
}

void ProcessorAtRest(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double battle = CoreShare([](GameHarness&) {});
        const double saving = CoreShare([](GameHarness& game) { game.Player().OptionData.OptionSavingMode.Set(true); });
        const double hidden = CoreShare([](GameHarness& game) { game.GetWindow().Hide(); });
        state.counters["battle_cores"] = battle;
        ReportAtMost(state, "saving_share", saving / battle, 0.1);
        ReportAtMost(state, "hidden_share", hidden / battle, 0.25);
    }
}

double ResidentMegabytes() {
    ::malloc_trim(0);
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * ::getpagesize() / (1 << 20);
}

/// Taken before any benchmark has loaded the graphics driver, which then stays.
const double kMegabytesAtLaunch = ResidentMegabytes();

/// Names the file into which the process of its own that plays the hours writes its figures.
constexpr const char* kFiguresVariable = "GORVANE_BENCH_MEMORY_FIGURES";

struct MemoryFigures {
    double driver = 0;
    double emptyWindowPages = 0;
    double atlasPages = 0;
    double game = 0;
    double growthPercent = 0;
};

void ReportMemory(benchmark::State& state, const MemoryFigures& figures) {
    state.counters["driver_mb"] = figures.driver;
    state.counters["atlas_pages_mb"] = figures.atlasPages;
    // Pages made in the empty window would count as the driver's.
    ReportAtMost(state, "empty_window_atlas_pages", figures.emptyWindowPages, 0);
    ReportAtMost(state, "game_mb", figures.game, 200);
    ReportAtMost(state, "growth_percent", figures.growthPercent, 5);
}

/// What the atlas's pages would take if every pixel of them were held in this process, as a driver that draws on the
/// processor holds them.
double AtlasPageMegabytes(const Renderer& renderer) {
    const double side = renderer.AtlasPageSide();
    return static_cast<double>(renderer.AtlasPagesHeld()) * side * side * 4 / (1 << 20);
}

/// Draws a frame every game minute, an hour to each iteration. The driver's part is what an empty window adds;
/// textures count as the game's.
MemoryFigures PlayHours(benchmark::State& state) {
    GameHarness game;
    game.Capture();
    MemoryFigures figures;
    figures.driver = ResidentMegabytes() - kMegabytesAtLaunch;
    const Renderer& renderer = game.GetWindow().GetRenderer();
    figures.emptyWindowPages = static_cast<double>(renderer.AtlasPagesHeld());
    StartBusyBattle(game);

    std::vector<double> hourly;
    for ([[maybe_unused]] auto hour : state) {
        for (int minute = 0; minute < 60; ++minute) {
            PlayAttentively(game, kMinute, kLongFrameSeconds);
            game.Capture();
        }
        hourly.push_back(ResidentMegabytes() - figures.driver);
    }
    figures.atlasPages = AtlasPageMegabytes(renderer);
    figures.game = std::ranges::max(hourly);
    // The first hour fills pools, and the atlas makes the last of the pages that it holds ahead once frames leave it
    // time: kept on purpose, so growth counts from the hour after.
    constexpr size_t kWarmUpHours = 1;
    figures.growthPercent = (hourly.back() / hourly[std::min(kWarmUpHours, hourly.size() - 1)] - 1) * 100;
    return figures;
}

/// What earlier benchmarks leave in this process, such as the heap that held their windows' pages, would be taken
/// for the driver's and then hold the game's own; so the hours are played in a process of their own.
MemoryFigures PlayHoursInProcessOfTheirOwn() {
    const TemporaryFolder folder;
    const std::filesystem::path figuresFile = folder.Path() / "figures";
    const std::string command =
        fmt::format("{}='{}' '{}' --benchmark_filter='^MemoryOverEightHours/' >/dev/null", kFiguresVariable,
                    figuresFile.string(), std::filesystem::read_symlink("/proc/self/exe").string());
    // It misses its targets as this one does, from the figures.
    [[maybe_unused]] const int status = std::system(command.c_str());
    MemoryFigures figures;
    std::ifstream file(figuresFile);
    if (!(file >> figures.driver >> figures.emptyWindowPages >> figures.atlasPages >> figures.game >>
          figures.growthPercent))
        Fail("The hours played in a process of their own gave no figures");
    return figures;
}

void MemoryOverEightHours(benchmark::State& state) {
    MemoryFigures figures;
    if (const char* figuresFile = std::getenv(kFiguresVariable)) {
        figures = PlayHours(state);
        std::ofstream(figuresFile) << figures.driver << ' ' << figures.emptyWindowPages << ' ' << figures.atlasPages
                                   << ' ' << figures.game << ' ' << figures.growthPercent << '\n';
    } else {
        while (state.KeepRunningBatch(state.max_iterations)) figures = PlayHoursInProcessOfTheirOwn();
    }
    ReportMemory(state, figures);
}

void TwentyLogouts(benchmark::State& state) {
    // The first sessions load screens and fill pools, which are kept on purpose.
    constexpr int kWarmUps = 2;
    GameHarness game;
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<SessionLeftovers> counts = SessionLeftovers::AfterEachOf(kWarmUps + 20, game);
        const SessionLeftovers& first = counts[kWarmUps - 1];
        ReportAtMost(state, "more_nodes", counts.back().nodes - first.nodes, 0);
        ReportAtMost(state, "more_timers", counts.back().timers - first.timers, 0);
        ReportAtMost(state, "more_subscriptions", counts.back().subscriptions - first.subscriptions, 0);
    }
}

BENCHMARK(SpeedWithoutDrawing)->Apply(RunOnce);
BENCHMARK(ProcessorAtRest)->Apply(RunOnce);
BENCHMARK(MemoryOverEightHours)->Iterations(8)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(TwentyLogouts)->Apply(RunOnce);

}  // namespace
