#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/ContentEnums.h"
#include "player/records/Records.h"

namespace Game::Model {

/// The stage reached on one floor of a dungeon or, with floor 0, the entries used of it.
struct UserDungeonListData {
    Config::TYPE_DUNGEON Type = Config::TYPE_DUNGEON::NONE;
    int Floor = 1;
    int Stage = 1;
    int EnterCount = 0;
};

/// The season of one kind of dungeon.
class UserDungeonInfoData {
public:
    Config::TYPE_DUNGEON Type = Config::TYPE_DUNGEON::NONE;
    /// 0 for a kind without seasons.
    int SeasonIdx = 0;
    ReactiveProperty<int> RemainingSeconds;
    /// Whether seconds were left at the last tick.
    ReactiveProperty<bool> IsSeason;

    bool IsSeasonDungeon() const { return SeasonIdx != 0; }
    bool IsSeasonValidate(int seasonIdx) const { return seasonIdx == SeasonIdx; }
    /// Replaces a running countdown.
    void StartSeasonTimer();

private:
    void Tick();

    Lifetime _obsTimer;
};

/// The dungeon run that the player has chosen.
struct DungeonBattleData {
    Config::TYPE_DUNGEON TypeDungeon = Config::TYPE_DUNGEON::NONE;
    int DungeonFloor = 1;
    int DungeonStage = 1;
    /// Tickets spent on the run.
    int DungeonPlayTicket = 0;
    /// Rewards without a battle.
    bool DungeonSkip = false;
    int DungeonHuntCount = 0;
    /// Paid for with a rewarded ad.
    bool DungeonAD = false;
    int DungeonSeasonIdx = 0;

    /// Keeps the kill count.
    void SetDungeonBattleData(Config::TYPE_DUNGEON type, int floor, int stage, int ticket, bool skip, bool isAD,
                              int seasonIdx) {
        *this = {type, floor, stage, ticket, skip, DungeonHuntCount, isAD, seasonIdx};
    }
};

}  // namespace Game::Model
