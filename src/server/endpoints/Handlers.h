#pragma once

// What the reply handlers share.

#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"

namespace Handlers {

UserDataSystem& UserData();

/// Whether the reply is a success. A refusal is toasted.
bool Accepted(const Reply& reply);

/// The handler that only passes the reply on.
void PassOn(const Reply& reply, const ReplyCallback& callback);
/// The handler that also toasts a refusal.
void ToastRefusal(const Reply& reply, const ReplyCallback& callback);
/// The handler that applies the totals of a success and toasts a refusal.
void ApplyTotalsOrToast(const Reply& reply, const ReplyCallback& callback);

/// Reads "Type", "Index" and "Count".
ItemInfo ReadItem(const Reply& entry);
std::vector<ItemInfo> ReadItems(const Reply& map, std::string_view key);
bool IsGoods(const ItemInfo& item, Config::TYPE_GOODS goods);

/// Writes one of the player's new totals.
void ApplyTotal(const ItemInfo& total);
void ApplyTotals(const Reply& reply, std::string_view key = "ResultDatas");
/// Writes the totals of "ResultDatas", and returns what each added to what was held, which may be 0.
std::vector<ItemInfo> ApplyGains(const Reply& reply);
std::vector<ItemInfo> WithoutEmpty(std::vector<ItemInfo> gains);
void Append(const SharedRewards& rewardList, const std::vector<ItemInfo>& gains);

/// Reads every map of the list `key` with `read`, and only then writes each with `write`, so that a malformed entry
/// changes nothing.
template <class Read, class Write>
void ReadAllThenWrite(const Reply& reply, std::string_view key, Read read, Write write) {
    std::vector<decltype(read(std::declval<const Reply&>()))> entries;
    for (const Reply& map : reply.Maps(key)) entries.push_back(read(map));
    for (const auto& entry : entries) write(entry);
}

/// A hero card as a reply describes it.
struct HeroCard {
    int index, level;
    std::uint64_t exp;
    int cardCount, skillLevel1, skillLevel2, skillLevel3, skill;
};
HeroCard ReadHero(const Reply& hero);
void ApplyHero(const HeroCard& card);
/// Writes a hero card from its map.
void ApplyHero(const Reply& hero);
/// The "Type" of a stat's map, which counts from 1 on the wire.
Config::TYPE_STAT_BASE ReadStatType(const Reply& ability);
/// Writes one advancement option, of the player or of an opponent.
void ApplyOption(PlayerBuild& build, const Reply& option, bool isLock);
void ApplySoul(PlayerBuild& build, const Reply& soul);

}  // namespace Handlers
