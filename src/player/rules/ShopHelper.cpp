/*
 * Answers shop questions from table rows and the player's shop state: whether a product has dates,
 * what it contains, what the goods event sets for it and which sapphire summon row applies. The
 * goods event takes both its switch and its numbers from Define entries.
 */
#include "player/rules/ShopHelper.h"

#include "engine/core/Format.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/store/PlayerShop.h"
#include "tables/rows/Define.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SummonTables.h"

using namespace Config;

namespace GorvaneHelpers::ShopHelper {

bool IsDateValidate(const Zun::ShopData& row) {
    // Tests only that both dates are filled in, not whether today lies between them.
    return row.start_date != TABLE_STRING_EMPTY && row.end_date != TABLE_STRING_EMPTY;
}

std::array<ItemInfo, SHOP_PACKAGE_COUNT> ToRewards(const Zun::ShopData& row) {
    std::array<ItemInfo, SHOP_PACKAGE_COUNT> rewards;
    for (int slot = 0; slot < SHOP_PACKAGE_COUNT; ++slot) {
        // Entry n comes from reward slot n, and the array keeps its full length however few
        // rewards the row has.
        rewards[slot] = {static_cast<TYPE_ITEM>(row.GetRewardType(slot)), row.GetRewardIdx(slot),
                         row.GetRewardCount(slot)};
    }
    return rewards;
}

bool IsLevelUpPackage(const ItemInfo& reward) {
    const auto package = static_cast<TYPE_PACKAGE>(reward.Index);
    // The index names a package only when the type is PACKAGE; for another type the same number
    // means something else.
    return reward.Type == TYPE_ITEM::PACKAGE &&
           (package == TYPE_PACKAGE::LV_UP_01 || package == TYPE_PACKAGE::LV_UP_02);
}

bool GoodsEventHelper::IsGoodsEvent() {
    return Zun::Define::Float("goods_event") != 0;
}

int GoodsEventHelper::GetPriceFromCategory(SHOP_CATEGORY category, int idx) {
    switch (category) {
        // The index becomes part of the key: 2 reads "goods_event_sapphire_2".
        case SHOP_CATEGORY::FREE_GOODS: return Zun::Define::Int(Format("goods_event_sapphire_{0}", idx));
        case SHOP_CATEGORY::GOODS: return Zun::Define::Int(Format("goods_event_ruby_{0}", idx));
        default: return 0;
    }
}

std::string GoodsEventHelper::GetLocalizeStringFromCategory(SHOP_CATEGORY category) {
    switch (category) {
        case SHOP_CATEGORY::FREE_GOODS: return Zun::GetString("common_plus_sapphire");
        case SHOP_CATEGORY::GOODS: return Zun::GetString("common_plus_ruby");
        default: return "";
    }
}

bool SummonHelper::SapphireSummonValidate(Zun::SapphireSummonData& row) {
    const int season = UserData<PlayerShop>().UserSapphireSummon.Season;
    // Overwrites `row` whatever the outcome, so callers may rely on it only after a true result.
    row = Zun::GetTable<Zun::SapphireSummon>().GetData(season);
    return row.season_idx == season;
}

}  // namespace GorvaneHelpers::ShopHelper
