#pragma once

#include <array>
#include <string>

#include "framework/config/Config.h"
#include "player/records/ItemInfo.h"

namespace Zun {
struct SapphireSummonData;
struct ShopData;
}  // namespace Zun

namespace GorvaneHelpers::ShopHelper {

/// Whether the product is a timed offer.
bool IsDateValidate(const Zun::ShopData& row);
/// Empty slots have the type NONE.
std::array<ItemInfo, Config::SHOP_PACKAGE_COUNT> ToRewards(const Zun::ShopData& row);
bool IsLevelUpPackage(const ItemInfo& reward);

namespace GoodsEventHelper {

bool IsGoodsEvent();
/// What the product gives outside the event; 0 when it has no bonus.
int GetPriceFromCategory(Config::SHOP_CATEGORY category, int idx);
std::string GetLocalizeStringFromCategory(Config::SHOP_CATEGORY category);

}  // namespace GoodsEventHelper

namespace SummonHelper {

/// Looks up the player's season of the sapphire summon, and says whether `row` is that season's.
bool SapphireSummonValidate(Zun::SapphireSummonData& row);

}  // namespace SummonHelper

}  // namespace GorvaneHelpers::ShopHelper
