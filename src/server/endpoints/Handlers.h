#pragma once

// What the reply handlers share.

#include <optional>
#include <type_traits>
#include <vector>

#include "framework/GameRoot.h"
#include "framework/api/Endpoints.h"
#include "framework/config/Config.h"
#include "player/records/ItemInfo.h"
#include "server/ReplyCallback.h"
#include "server/requests/SharedRewards.h"

namespace Handlers {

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
void ApplyTotals(const std::vector<ItemInfo>& totals);
void ApplyTotals(const Reply& reply, std::string_view key = "ResultDatas");
/// Writes the totals, and returns what each added to what was held, which may be 0.
std::vector<ItemInfo> ApplyGains(const std::vector<ItemInfo>& totals);
/// The same for those of "ResultDatas".
std::vector<ItemInfo> ApplyGains(const Reply& reply);
std::vector<ItemInfo> WithoutEmpty(std::vector<ItemInfo> gains);
void Append(const SharedRewards& rewardList, const std::vector<ItemInfo>& gains);

// A handler reads the whole reply before it writes anything, so that a malformed entry, which ends the handler,
// changes nothing.

/// Reads every map of the list `key` with `read`.
template <class Read>
auto ReadAll(const Reply& reply, std::string_view key, Read read) {
    std::vector<std::invoke_result_t<Read&, const Reply&>> entries;
    for (const Reply& map : reply.Maps(key)) entries.push_back(read(map));
    return entries;
}

/// Reads every map of the list `key` with `read`, and only then writes each with `write`.
template <class Read, class Write>
void ReadAllThenWrite(const Reply& reply, std::string_view key, Read read, Write write) {
    for (const auto& entry : ReadAll(reply, key, read)) write(entry);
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

struct StatLevel {
    Config::TYPE_STAT_BASE type;
    int level;
};
StatLevel ReadStat(const Reply& ability);

/// One advancement option, of the player or of an opponent.
struct OptionRoll {
    Config::ADVANCEMENT_SLOT slot;
    Config::TIER_ADVANCEMENT tier;
    Config::TYPE_BUFF buff;
    Config::TIER_OPTION_ADVANCEMENT buffTier;
    float value;
    bool isLock;
};
OptionRoll ReadOption(const Reply& option, bool isLock);
void ApplyOption(PlayerBuild& build, const OptionRoll& option);

struct SoulState {
    int index, count, level;
};
SoulState ReadSoul(const Reply& soul);
void ApplySoul(PlayerBuild& build, const SoulState& soul);

/// A card in a slot of a link preset.
struct LinkPosition {
    Config::LINK_SLOT slot;
    int index, skill;
};
LinkPosition ReadLink(const Reply& link);

}  // namespace Handlers
