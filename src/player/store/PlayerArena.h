#pragma once

#include "player/UserDataPart.h"
#include "player/records/UserArenaData.h"

class UserDataSystem;

/// The arena: the two sides of the next fight, the player's tier, and the battles and retries left.
class PlayerArena {
public:
    UserArenaData AllyArenaData;
    UserArenaData EnemyArenaData;
    int ArenaWinCount = 0;
    int ArenaRestBattleCount = 0;
    int ArenaRestRetryCount = 0;
    int ArenaMyTier = 0;
    int ArenaPrevMyTier = 0;

    /// Copies the player's current build into `AllyArenaData`.
    void TakeAllyArenaSnapshot();

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerArena() = default;

private:
    UserDataSystem& Whole();
};
