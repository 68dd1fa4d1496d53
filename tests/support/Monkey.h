#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"

class GameHarness;

/// Plays at random: taps, drags, typing and the back key. It fails, beyond the harness's own checks, at a dead end:
/// a lock or an overlay that stays, or a battle that never goes on once the popups are closed.
class Monkey {
public:
    /// `faultChance` is the share of the game's requests that the server botches or refuses.
    Monkey(GameHarness& game, uint64_t seed, float faultChance)
        : game_(game), random_(seed), faultChance_(faultChance) {}

    void Play(int moves);

private:
    void Move();
    void TapAControl();
    void Drag();
    Vec2 AnyPoint();
    void WatchRequests();
    void ReturnToTheGame();
    void CheckForDeadEnd();

    GameHarness& game_;
    Random random_;
    float faultChance_;
    Lifetime faults_;
};
