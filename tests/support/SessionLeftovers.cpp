/*
 * Repeats sign-in, logout and a settling wait, and counts nodes, pending timers and active
 * subscriptions after each round, so that a caller can compare the rounds.
 */
#include "support/SessionLeftovers.h"

#include "battle/controller/InGameController.h"
#include "engine/reactive/ListenerCensus.h"
#include "engine/reactive/Timer.h"
#include "support/GameHarness.h"

namespace {

constexpr double kSettlingSeconds = 3;

// Counts the node itself too, so a root without children gives 1.
int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

}  // namespace

std::vector<SessionLeftovers> SessionLeftovers::AfterEachOf(int sessions, GameHarness& game) {
    ListenerCensus census;
    std::vector<SessionLeftovers> counts;
    for (int session = 0; session < sessions; ++session) {
        game.SignIn();
        InGameController::Instance().LogOut();
        // Comes before the counts, so that what ends within these seconds of the logout is not
        // counted.
        game.Wait(kSettlingSeconds);
        counts.push_back({.nodes = CountNodes(game.Root()),
                          .timers = static_cast<int>(Timer::PendingCount()),
                          .subscriptions = static_cast<int>(census.ActiveCount())});
    }
    return counts;
}
