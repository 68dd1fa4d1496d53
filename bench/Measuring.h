#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

class GameHarness;
class Harness;

/// Reports a figure that has a target. A miss is named in the benchmark's label, and fails the program.
void ReportAtMost(benchmark::State& state, const std::string& name, double value, double limit);
void ReportAtLeast(benchmark::State& state, const std::string& name, double value, double limit);
bool AllTargetsHeld();

double WallMilliseconds(const std::function<void()>& work);
/// Processor time of the calling thread, which other programs and a software graphics driver's threads don't skew.
double ThreadMilliseconds(const std::function<void()>& work);
/// Processor time of every thread of the program, a software graphics driver's rasterising threads included.
double ProcessMilliseconds(const std::function<void()>& work);

/// Runs the program again under a virtual display when it has none, so that windows open as they do for a player.
void RunWithDisplay(int argc, char** argv);

/// Signs in a late hero with a full line-up, and plays until the fight is in full swing.
void StartBusyBattle(GameHarness& game);
/// The same, but with the title page drawn and shown in each frame until it offers its way in, as a player's window
/// shows it to one who taps at once: the atlas makes the pages it holds ahead while the title page waits, as it does
/// in the game.
void StartBusyBattleFromTheTitle(GameHarness& game);
/// Draws a few frames, as the title page has done by the time that anything else is shown.
void WarmUpDrawing(Harness& harness);
/// Plays in frames of `frameSeconds`, closing what pops up and keeping the power-saving screen away.
void PlayAttentively(GameHarness& game, double seconds, double frameSeconds);
/// The same, with `playFrame` playing each frame of `frameSeconds` of the current game, and no frame besides: the key
/// that keeps the power-saving screen away is taken in by the next of them.
void PlayAttentively(double seconds, double frameSeconds, const std::function<void()>& playFrame);

/// For a benchmark that is one long run.
void RunOnce(benchmark::internal::Benchmark* benchmark);
