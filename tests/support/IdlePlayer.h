#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/StageLog.h"

class GameHarness;

/// Leaves the game running and touches nothing: the hero fights on with what it has, and nothing is ever spent. If the
/// game is not running it signs in with the guide behind it and the opening popups closed, as a returning player does.
///
/// It notes the stage minute by minute, and each time the hero falls.
class IdlePlayer {
public:
    explicit IdlePlayer(GameHarness& game);

    /// Plays on for that many seconds of game time.
    void Play(double seconds);
    /// The stage by minute, the deaths, and where the hero stands now.
    std::string Report() const;
    /// Fails when the hero has fallen back to a lower stage more often than that.
    void ExpectFallsBackAtMost(int most) const;

private:
    struct Death {
        double minute = 0;
        int chapter = 0;
        int stage = 0;
    };

    void Note();
    double Minutes() const { return played_ / 60; }

    GameHarness& game_;
    double played_ = 0;
    StageLog stages_;
    std::vector<Death> deaths_;
    bool wasDead_ = false;
    /// The chapter and stage of the main battle when it was last seen running.
    std::pair<int, int> lastSeen_;
};
