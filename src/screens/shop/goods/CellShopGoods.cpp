/*
 * Draws one currency offer and sells it by whichever of three ways its table row asks for: a store
 * purchase, an ad or goods the player holds. DrawInfo takes the shop record, looks up the row by
 * the record's index, and then sets the style, amount and price. A tap picks the matching purchase
 * path, and each path is handed the same callback, which fetches the record again and redraws the
 * cell.
 */
#include "screens/shop/goods/CellShopGoods.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerShop.h"
#include "screens/shop/page/ShopPurchase.h"
#include "server/requests/ShopRequests.h"

REGISTER_COMPONENT(CellShopGoods);

using Config::SHOP_CATEGORY;
using Config::SHOP_PRICE_DIVISION;

namespace {

// The parts of the look that depend on the category. The background name is also the stem of two
// further image names.
struct Style {
    const char* background;
    Color amountOutline;
    Color price;
};

constexpr Style kRubyStyle{"Common_popup_bg_7", {0, 49 / 255.f, 180 / 255.f, 0.5f}, {138 / 255.f, 217 / 255.f, 1, 1}};
constexpr Style kSapphireStyle{
    "Common_popup_bg_6", {128 / 255.f, 0, 128 / 255.f, 0.5f}, {1, 137 / 255.f, 243 / 255.f, 1}};

}  // namespace

void CellShopGoods::OnCreate() {
    BtnBuy->OnClick(this, [this] { OnClick(); });
}

void CellShopGoods::DrawInfo(std::shared_ptr<UserShopData> record) {
    _userShopData = std::move(record);
    DrawStyle(_userShopData->Category);
    // Looked up before the drawing steps below, which read ShopInfo and not just the record.
    ShopInfo = Zun::GetTable<Zun::Shop>().GetData(_userShopData->Index);
    ImgRewardIcon->SetSprite(Config::GetShopImage(ShopInfo.img));
    DrawAmount();
    DrawPrice();
}

void CellShopGoods::DrawStyle(SHOP_CATEGORY category) {
    // Other categories keep the look the cell already has.
    if (category != SHOP_CATEGORY::GOODS && category != SHOP_CATEGORY::FREE_GOODS) return;
    const Style& style = category == SHOP_CATEGORY::GOODS ? kRubyStyle : kSapphireStyle;
    const std::string background = style.background;
    ImgBg->SetSprite(Config::GetUIImage(background));
    ImgMiddle->SetSprite(Config::GetUIImage(background + "_02"));
    ImgBottom->SetSprite(Config::GetUIImage(background + "_03"));
    // The style is read, changed and written back, so that only the outline colour differs.
    TextStyle amount = TextReward->Style();
    amount.outlineColor = style.amountOutline;
    TextReward->SetStyle(amount);
    TextBuy->SetColor(style.price);
}

// During the bonus event the row's count already holds the bonus.
void CellShopGoods::DrawAmount() {
    namespace Bonus = GorvaneHelpers::ShopHelper::GoodsEventHelper;
    const auto total = static_cast<int64_t>(ShopInfo.item_count1);
    // Zero stands for no bonus, either because the event is off or because the helper returns zero
    // for this offer.
    const int64_t plain =
        Bonus::IsGoodsEvent() ? Bonus::GetPriceFromCategory(_userShopData->Category, ShopInfo.idx) : 0;
    // A row count of 1200 with a plain amount of 1000 reads "x1000" and "+200". Without a bonus it
    // reads "x1200", and the bonus node is hidden.
    TextReward->SetText(Format("x{0}", plain != 0 ? plain : total));
    TextCashEventDesc02->SetText(Format("+{0}", total - plain));
    ObjCashEvent->SetActive(plain != 0);
}

void CellShopGoods::DrawPrice() {
    const UserShopData& record = *_userShopData;
    const SHOP_PRICE_DIVISION division = ShopPurchase::Division(ShopInfo);
    // Holds for ads and store purchases, where the remaining count decides. The last branch
    // replaces it with a test of what the player holds.
    bool canBuy = record.Count > 0;
    if (division == SHOP_PRICE_DIVISION::AD) {
        // The record counts down, while the label counts up: with 1 left of 3 it reads "(2/3)".
        TextBuy->SetText(Format("({0}/{1})", ShopInfo.sell_count - record.Count, ShopInfo.sell_count));
    } else if (division == SHOP_PRICE_DIVISION::INAPP) {
        TextBuy->SetText(ShopPurchase::StorePrice(ShopInfo));
    } else {
        TextBuy->SetText(std::to_string(record.Price));
        const uint64_t held = UserData<PlayerGoods>().GetItemCount(record.PriceType, record.PriceIdx);
        // Compares by value whatever the signedness of the price; a plain comparison could turn a
        // negative signed price into a huge unsigned one.
        canBuy = std::cmp_greater_equal(held, record.Price);
    }
    BtnBuy->SetInteractable(canBuy);
    ObjAD->SetActive(division == SHOP_PRICE_DIVISION::AD);
}

void CellShopGoods::OnClick() {
    using enum ZunAnalyticsProp::TYPE_AD;
    const auto redraw = [this] { CallBack(); };
    // Matters only to the ad path, where it selects the placement that is reported for the view.
    const bool isRuby = ShopInfo.category == Config::ToInt(SHOP_CATEGORY::GOODS);
    switch (ShopPurchase::Division(ShopInfo)) {
        case SHOP_PRICE_DIVISION::INAPP: return ShopPurchase::InApp(this, ShopInfo, redraw);
        case SHOP_PRICE_DIVISION::AD:
            return ShopPurchase::ByAd(this, ShopInfo, isRuby ? SHOP_AD_RUBY : SHOP_AD_SAPPHIRE, redraw);
        // Any division other than store or ad is bought directly from the server.
        default: return Server<ShopRequests>().SendBuyUserShop(ShopInfo.idx, {this, redraw});
    }
}

void CellShopGoods::CallBack() {
    // Asks the store for the record by category and index instead of redrawing the held one, so
    // the cell follows whatever record the store has now.
    DrawInfo(UserData<PlayerShop>().GetUserShop(_userShopData->Category, _userShopData->Index));
}
