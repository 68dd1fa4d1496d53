#pragma once

#include <optional>
#include <string>

#include "player/records/ShopRecords.h"

/// What the summon cells, the result popup and the odds popups agree on.
namespace SummonRules {

using Kind = Config::SHOP_SUMMON;

/// Whether the kind gains summon levels, as the equipment kinds do.
bool HasLevel(Kind kind);
/// As a fraction, while a discount event runs.
std::optional<float> Discount();
/// The player's tickets for the kind's multi summon; only the sapphire summon takes any.
uint64_t TicketCount(Kind kind);
int MultiCount();
bool IsSummonLvRewardAble(const UserShopSummonData& record);
bool IsRewardTaken(const UserShopSummonData& record, int level);

/// The name of the sapphire summon's featured hero, when there is a season.
std::optional<std::string> SapphireHeroName();
std::string Description(Kind kind);

/// `spot` is where it was asked for: "shop" or "popup".
void LogSummon(Kind kind, std::string_view spot, int count);
/// `cost` is the price before any discount.
void LogPaidSummon(Kind kind, std::string_view spot, int count, int cost);

}  // namespace SummonRules
