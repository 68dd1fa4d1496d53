/*
 * Fills a summon button with its count, its sale badge and its price, and settles at the same time
 * whether the player can pay. The answer stays as it was at the last draw.
 */
#include "screens/shop/summon/SummonButton.h"

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/analytics/LogHelper.h"
#include "player/store/PlayerGoods.h"
#include "screens/shop/summon/SummonRules.h"

REGISTER_COMPONENT(SummonButton);

using Config::TYPE_ITEM;

void SummonButton::DrawInfo(Config::SHOP_SUMMON kind, int count, int cost, uint64_t tickets) {
    const std::optional<float> discount = SummonRules::Discount();
    // With no discount the cost stands. A cost of 1000 at a discount of 0.25 gives 1000 - 250 =
    // 750.
    const int price = cost - Saturate<int>(discount.value_or(0) * static_cast<float>(cost));
    const int currency = Config::ToInt(GorvaneHelpers::LogHelper::TypeSummonCostGoods(kind));

    TextSummon->SetText(Format(Zun::GetString("common_count_text"), count));
    ImgSummonSale->SetActive(discount && tickets == 0);
    if (discount)
        TextSummonSale->SetText(
            Format(Zun::GetString("common_event_sale_data"), cost, Zun::Utility::PercentValue(*discount)));
    ImgSummonPriceIcon->SetSprite(tickets > 0 ? UtilityUI::ItemImg(TYPE_ITEM::ITEM, Config::SAPPHIRE_SUMMON_TICKET_IDX)
                                              : UtilityUI::ItemImg(TYPE_ITEM::GOODS, currency));
    TextSummonPrice->SetText(tickets > 0 ? FormatValue(tickets) : FormatValue(price));
    // Any ticket at all settles it; otherwise the held currency must cover the discounted price,
    // not `cost`.
    affordable_ =
        tickets > 0 || std::cmp_greater_equal(UserData<PlayerGoods>().GetItemCount(TYPE_ITEM::GOODS, currency), price);
}
