/*
 * Fills a button's title, price icon and price text; prices given as a count or as text both end
 * in `SetPriceText`.
 */
#include "framework/controls/BtnIconPrice.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(BtnIconPrice);

void BtnIconPrice::SetTitle(std::string_view title) {
    TextTitle->SetText(title);
}

void BtnIconPrice::SetPrice(Config::TYPE_ITEM typeItem, int idx, uint64_t count) {
    ImgPriceIcon->SetSprite(UtilityUI::ItemImg(typeItem, idx));
    SetPriceCount(count);
}

void BtnIconPrice::SetPriceCount(uint64_t count) {
    // Plain digits without grouping, so 1500 becomes "1500"; the icon stays as it was.
    SetPriceText(std::to_string(count));
}

void BtnIconPrice::SetPriceText(std::string_view text) {
    TextPrice->SetText(text);
}

void BtnIconPrice::SetPriceTextColor(Color color) {
    TextPrice->SetColor(color);
}
