#pragma once

#include <vector>

#include "player/records/ItemInfo.h"

/// The two lists that a dungeon's clear popup shows. Both hold gains, each thing at most once.
struct DungeonRewards {
    /// Lists what the run gained, except `ticket`: the thing that paid for it.
    static DungeonRewards FromGains(const std::vector<ItemInfo>& gains, const ItemInfo& ticket);

    /// Bonuses are already part of the gains, so they move from one list to the other. Experience, and a bonus larger
    /// than its gain, are not shown as bonuses.
    void MoveToBonus(const std::vector<ItemInfo>& parts);

    std::vector<ItemInfo> rewards;
    std::vector<ItemInfo> bonuses;
};
