/*
 * Times work on a chosen clock, records figures against their limits and brings a game into a busy
 * battle for the benchmarks to measure. Each clock function passes its work to one shared timer,
 * and both report functions end in one recorder that clears a program-wide flag on a miss. The
 * battle is set up by running script lines against the harness, after which play goes on in rounds
 * of ten seconds.
 */
#include "Measuring.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/host/InputEvents.h"
#include "engine/host/Window.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "support/BattleDriver.h"
#include "support/GameHarness.h"
#include "support/Script.h"

namespace {

constexpr double kSecondsBetweenLooks = 10;

// Starts true and is only ever cleared, so one miss in any benchmark stands until the program
// ends.
bool allTargetsHeld = true;

constexpr std::string_view kLateHero = "progress level 200 chapter 6 stage 1 tier 5 stats 300 skills 10";
constexpr std::string_view kIntoTheBattle = R"(
    sign-in
    link 41201 42101 43201 52201
    wait 5)";

void RunBusyBattleLines(GameHarness& game, std::string_view lines) {
    Script script;
    game.AddCommands(script);
    script.Run(lines, "the busy battle");
}

void Report(benchmark::State& state, const std::string& name, double value, bool held) {
    state.counters[name] = value;
    if (held) return;
    state.SetLabel("MISSED: " + name);
    allTargetsHeld = false;
}

double Milliseconds(clockid_t clock, const std::function<void()>& work) {
    timespec start;
    timespec end;
    ::clock_gettime(clock, &start);
    work();
    ::clock_gettime(clock, &end);
    // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

}  // namespace

// A NaN compares false with any limit, so it counts as a miss.
void ReportAtMost(benchmark::State& state, const std::string& name, double value, double limit) {
    Report(state, name, value, value <= limit);
}

void ReportAtLeast(benchmark::State& state, const std::string& name, double value, double limit) {
    Report(state, name, value, value >= limit);
}

bool AllTargetsHeld() {
    return allTargetsHeld;
}

double WallMilliseconds(const std::function<void()>& work) {
    return Milliseconds(CLOCK_MONOTONIC, work);
}

double ThreadMilliseconds(const std::function<void()>& work) {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID, work);
}

double ProcessMilliseconds(const std::function<void()>& work) {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID, work);
}

void RunWithDisplay(int argc, char** argv) {
    // Also ends the recursion: xvfb-run sets DISPLAY for the program it starts, so the second run
    // returns here.
    if (std::getenv("DISPLAY")) return;
    // Tall enough for the largest window measured.
    std::vector<char*> command{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 1080x1920x24")};
    // The extra element is the null pointer at `argv[argc]`, which execvp needs to end the list.
    command.insert(command.end(), argv, argv + argc + 1);
    ::execvp(command.front(), command.data());
    Fail("Cannot start a virtual display with xvfb-run");
}

void StartBusyBattle(GameHarness& game) {
    RunBusyBattleLines(game, kLateHero);
    RunBusyBattleLines(game, kIntoTheBattle);
}

void StartBusyBattleFromTheTitle(GameHarness& game) {
    RunBusyBattleLines(game, kLateHero);
    game.Launch();
    Window& window = game.GetWindow();
    while (!game.TitleAwaitsPlayer()) {
        game.Step();
        window.Present();
    }
    RunBusyBattleLines(game, kIntoTheBattle);
}

void WarmUpDrawing(Harness& harness) {
    for (int capture = 0; capture < 3; ++capture) harness.Capture();
}

void PlayAttentively(GameHarness& game, double seconds, double frameSeconds) {
    PlayAttentively(seconds, frameSeconds, [&] { game.Step(frameSeconds); });
}

// Rounds are played whole, so 25 seconds become 30. `frameSeconds` must be above zero or a round
// never ends; frames of 3 seconds make four to a round, 12 seconds in all.
void PlayAttentively(double seconds, double frameSeconds, const std::function<void()>& playFrame) {
    for (double played = 0; played < seconds; played += kSecondsBetweenLooks) {
        GameRoot::Instance().UISystem().ClosePopupAll();
        // Delivered in the next frame played, so that no frame runs but those that `playFrame` plays.
        InputEvents::Current().Post(KeyEvent{Key::Enter});
        for (double left = kSecondsBetweenLooks; left > 0; left -= frameSeconds) playFrame();
    }
}

void RunOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}
