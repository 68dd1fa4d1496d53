// How long the player waits: for the title page, for the main screen, and for each screen the first time.

#include <csignal>
#include <cstdio>

#include "BareFrame.h"
#include "Measuring.h"
#include "engine/core/Assets.h"
#include "engine/core/Parallel.h"
#include "engine/render/Renderer.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "support/GameHarness.h"

namespace {

constexpr int kBottomTabs = 6;
/// Long enough for a screen to load, get its replies and ease in.
constexpr int kOpeningFrames = 20;
/// No frame after the title page may take longer, in wall time.
constexpr double kLongestFrameMilliseconds = 50;

/// Reads lines until one contains `text`.
void AwaitLine(std::FILE* output, std::string_view text) {
    for (char line[1024]; std::fgets(line, sizeof line, output);) {
        if (std::string_view(line).find(text) != std::string_view::npos) return;
    }
    Fail("The game ended without saying \"{}\"", text);
}

/// The real program on a fresh data folder, with its libraries, its local server and its window.
void StartToTitle(benchmark::State& state) {
    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder folder;
        const std::string command = fmt::format(
            "echo $$; SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengles2 exec '{}' --size 540x960 --data-dir '{}' "
            "2>&1",
            (Assets::ProgramFolder() / "gorvane").string(), folder.Path().string());
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> game(::popen(command.c_str(), "r"), ::pclose);
        pid_t pid = 0;
        if (!game || std::fscanf(game.get(), "%d", &pid) != 1) Fail("Cannot start the game");
        const double milliseconds = WallMilliseconds([&] { AwaitLine(game.get(), "The first frame is drawn"); });
        ::kill(pid, SIGTERM);
        state.SetIterationTime(milliseconds / 1000);
        total += milliseconds;
    }
    ReportAtMost(state, "first_frame_ms", total / state.iterations(), 500);
}

/// The real program in a window on a virtual display, for a player who has an account: the longest frame from the
/// main screen's opening until the battle has run a few seconds. tools/start-frames.sh plays it.
void StartToMainScreen(benchmark::State& state) {
    const std::filesystem::path source =
        std::filesystem::canonical(Assets::ProgramFolder() / ".." / "assets").parent_path();
    const std::string command = fmt::format("'{}' '{}' 2>&1", (source / "tools" / "start-frames.sh").string(),
                                            (Assets::ProgramFolder() / "gorvane").string());
    double longest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> script(::popen(command.c_str(), "r"), ::pclose);
        double milliseconds = -1;
        for (char line[1024]; script && std::fgets(line, sizeof line, script.get());)
            std::sscanf(line, "start-frames: the longest frame took %lf ms", &milliseconds);
        if (milliseconds < 0) return state.SkipWithError("tools/start-frames.sh did not finish");
        longest = std::max(longest, milliseconds);
    }
    ReportAtMost(state, "longest_frame_ms", longest, kLongestFrameMilliseconds);
}

/// The main thread's processor time, and what the busiest of the threads that help it rasterise did beyond its share:
/// the wait with a core for each thread, which a busy machine doesn't skew.
double MainThreadMilliseconds(const std::function<void()>& work) {
    const double waitedBefore = Parallel::WaitedMilliseconds();
    const double working = ThreadMilliseconds(work);
    return working + Parallel::WaitedMilliseconds() - waitedBefore;
}

/// The longest of the frames that follow `open`, with the pictures and glyphs that they have to rasterise.
double LongestFrameAfter(GameHarness& game, const Action& open) {
    double longest = 0;
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        const auto run = [&] {
            frame == 0 ? open() : game.Step();
            game.GetWindow().GetRenderer().DrawFrame();
        };
        MillisecondsToFinish(game.GetWindow(), [&] { longest = std::max(longest, MainThreadMilliseconds(run)); });
    }
    return longest;
}

/// Each bottom page and each registered screen; the slowest few are printed.
void FirstOpenings(benchmark::State& state) {
    GameHarness game;
    StartBusyBattle(game);
    WarmUpDrawing(game);
    Zun::UISystem& screens = GameRoot::Instance().UISystem();
    std::multimap<double, std::string, std::greater<>> times;
    for ([[maybe_unused]] auto iteration : state) {
        for (int tab = 0; tab < kBottomTabs; ++tab) {
            const std::string name = fmt::format("BottomTab{}", tab);
            times.emplace(LongestFrameAfter(game, [&] { game.Tap(name); }), name);
        }
        for (const auto& entry : Zun::ScreenRegistry::All()) {
            if (entry.attribute.Hud) continue;
            times.emplace(LongestFrameAfter(game, [&] { screens.OpenUI(*entry.type); }), entry.className);
            screens.CloseUI(*entry.type);
            game.Wait(0.5);
        }
    }
    std::string slowest;
    for (auto time = times.begin(); time != std::next(times.begin(), 5); ++time)
        slowest += fmt::format(" {} {:.0f} ms;", time->second, time->first);
    std::fprintf(stderr, "Slowest to open:%s\n", slowest.c_str());
    state.counters["screens"] = times.size();
    ReportAtMost(state, "slowest_ms", times.begin()->first, 50);
}

BENCHMARK(StartToTitle)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartToMainScreen)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstOpenings)->Apply(RunOnce);

}  // namespace
