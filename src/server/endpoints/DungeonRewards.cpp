/*
 * Splits the gains of a dungeon run into rewards and bonuses for the clear popup. FromGains comes
 * first: it leaves out zero counts and the ticket, and merges repeated things. MoveToBonus then
 * takes the bonuses out of those rewards.
 */
#include "server/endpoints/DungeonRewards.h"

#include "engine/core/Saturate.h"
#include "server/endpoints/Handlers.h"

namespace {

bool IsSameThing(const ItemInfo& a, const ItemInfo& b) {
    return a.Type == b.Type && a.Index == b.Index;
}

ItemInfo* FindSameThing(std::vector<ItemInfo>& items, const ItemInfo& wanted) {
    for (ItemInfo& item : items) {
        if (IsSameThing(item, wanted)) return &item;
    }
    return nullptr;
}

void Merge(std::vector<ItemInfo>& items, const ItemInfo& gain) {
    if (ItemInfo* listed = FindSameThing(items, gain)) {
        listed->Count = SaturatingAdd(listed->Count, gain.Count);
    } else {
        items.push_back(gain);
    }
}

}  // namespace

DungeonRewards DungeonRewards::FromGains(const std::vector<ItemInfo>& gains, const ItemInfo& ticket) {
    DungeonRewards lists;
    for (const ItemInfo& gain : gains) {
        if (gain.Count != 0 && !IsSameThing(gain, ticket)) Merge(lists.rewards, gain);
    }
    return lists;
}

void DungeonRewards::MoveToBonus(const std::vector<ItemInfo>& parts) {
    for (const ItemInfo& part : parts) {
        ItemInfo* reward = FindSameThing(rewards, part);
        // The size test keeps the subtraction from going below zero. A reward of 100 with a bonus
        // of 30 becomes 70 and 30; a bonus without a matching reward is still listed.
        if (Handlers::IsGoods(part, Config::TYPE_GOODS::EXP) || (reward && reward->Count < part.Count)) continue;
        if (reward) reward->Count -= part.Count;
        Merge(bonuses, part);
    }
    // Drops rewards that moved over completely.
    rewards = Handlers::WithoutEmpty(std::move(rewards));
}
