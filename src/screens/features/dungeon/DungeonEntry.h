#pragma once

#include <string>

#include "engine/reactive/Subscription.h"
#include "framework/config/Config.h"
#include "player/records/DungeonRecords.h"
#include "player/records/ItemInfo.h"

/// What every way into a dungeon shares: its price, the check before it, and the start of the run.
namespace DungeonEntry {

/// How the next gold or experience run is paid for.
enum class BTN_TYPE { NONE = -1, FREE = 0, AD = 1, TICKET = 2 };

/// The day's free entries are used first, then those for an ad, and then the material.
struct NextGoodsEntry {
    BTN_TYPE payment = BTN_TYPE::TICKET;
    /// "Enter (used/allowed)", for a free or an ad entry.
    std::string caption;
};

/// The gold and experience dungeons have level bands and daily entries instead of floors and tickets.
bool IsGoodsDungeon(Config::TYPE_DUNGEON type);
NextGoodsEntry NextEntryOf(Config::TYPE_DUNGEON type);

/// What one paid entry costs: a ticket, or the material of the gold and experience dungeons.
struct Price {
    explicit Price(Config::TYPE_DUNGEON type);
    bool IsAffordable() const { return owned >= item.Count; }

    Game::Model::ItemInfo item;
    uint64_t owned = 0;
};

/// Whether the stage battle is running and its hero alive. A refusal is toasted.
bool IsStageRunning();
/// Whether the hero may leave the battle it is in, which in a stage also takes enough health. A refusal is toasted.
bool IsAllowed();
/// Closes the screens that would cover the new battle.
void CloseMenus();
/// Both of the above; the menus stay open after a refusal.
bool Check();
/// True for a kind without seasons. An ended season is toasted.
bool CheckSeason(Config::TYPE_DUNGEON type, int seasonIdx);

/// Shows a rewarded ad for an entry to `type`. `onRewarded` is not called for one that fails or is closed early.
void WatchAd(Owner owner, Config::TYPE_DUNGEON type, Action onRewarded);
void Start(const Game::Model::DungeonBattleData& run);

}  // namespace DungeonEntry
