#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "framework/config/ContentEnums.h"
#include "player/records/ItemInfo.h"

/// A reward for a place in a ranking or for a league, as its popup presents it.
struct RankingReward {
    std::string title;
    std::string desc;
    std::string icon;
    float iconScale = 1;
    std::vector<ItemInfo> items;

    /// What the player earned in the season that has ended.
    static RankingReward ForLastSeason(Config::TYPE_RANKING_REWARD kind);
    /// For the league that the player has just reached.
    static RankingReward ForTierUp(std::vector<ItemInfo> items);

    void Open(Action onClose) const;
};
