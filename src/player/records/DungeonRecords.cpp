/*
 * Counts a dungeon season down by timer ticks and publishes after each tick whether any seconds
 * are left.
 */
#include "player/records/DungeonRecords.h"

#include "engine/reactive/Timer.h"

namespace Game::Model {

void UserDungeonInfoData::StartSeasonTimer() {
    _obsTimer.Renew();
    Timer::Every(_obsTimer, 1, [this] { Tick(); });
}

void UserDungeonInfoData::Tick() {
    // Raising the value to at least 1 first makes 0 stay 0 instead of turning into -1.
    RemainingSeconds.Set(std::max(RemainingSeconds.Get(), 1) - 1);
    const bool running = RemainingSeconds.Get() > 0;
    if (!running) _obsTimer.Renew();
    IsSeason.Set(running);
}

}  // namespace Game::Model
