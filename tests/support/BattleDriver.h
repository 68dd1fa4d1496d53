#pragma once

#include "framework/config/Config.h"

class GameHarness;
class Script;

/// Starts battles as their screens would, and follows them, for tests of the battle itself.
namespace BattleDriver {

// These return once the battle runs.

/// The first floor of that kind which suits the player's level.
void EnterDungeon(GameHarness& game, Config::TYPE_DUNGEON kind);
void EnterTrial(GameHarness& game);
/// `opponentStats`, unless 0, replaces the level of each of the opponent's base stats.
void EnterArena(GameHarness& game, int opponentStats = 0);
/// Closes every popup on the way, as a player would.
void WaitUntilRunning(GameHarness& game, Config::TYPE_BATTLE mode);

/// "enter equipment|defense|gold|exp|trial", "enter arena [OPPONENT_STATS]", "finish-battle",
/// "wait-for-stage CHAPTER STAGE [SECONDS]", and "link CARD...", which fills the first link slots and signs in again.
void AddCommands(Script& script, GameHarness& game);

}  // namespace BattleDriver
