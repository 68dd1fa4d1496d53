/*
 * Draws a package offer and sells it for goods, for an ad or through the base's store purchase, as
 * ShopPurchase::Division decides. DrawInfo sets the button from the stock, then lets the price and
 * the countdown switch it off, so that order has to stay. A change of gems redraws just the button
 * and the price and leaves a running countdown alone.
 */
#include "screens/shop/packages/CellShopPackage.h"

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerGoods.h"
#include "screens/shop/page/ShopPurchase.h"
#include "screens/shop/reward/RowRewards.h"
#include "server/requests/ShopRequests.h"

REGISTER_COMPONENT(CellShopPackage);

using Config::SHOP_PRICE_DIVISION;
using Config::TYPE_ITEM;

void CellShopPackage::OnCreate() {
    CellShopPackageBase::OnCreate();
    UserData<PlayerGoods>().OnGemsChanged(this, [this] {
        const bool inGoods = ShopPurchase::Division(ShopInfo) == SHOP_PRICE_DIVISION::GOODS;
        // Gems can change before the first draw, when there is no record to read, or while the
        // cell is hidden. Other kinds of price don't depend on what the player holds.
        if (_userShopData && inGoods && ActiveInHierarchy()) DrawWhetherItCanBeBought();
    });
}

void CellShopPackage::DrawWhetherItCanBeBought() {
    // The price only ever switches the button off, so it starts from what the offer allows, as a draw does.
    const std::optional<double> remaining = SecondsOnSale();
    // Uses the same whole seconds as the countdown, so both agree on when the sale is over. An
    // offer without a period passes this test.
    BtnCell->SetInteractable(!IsSoldOut() && (!remaining || Saturate<int>(*remaining) > 0));
    DrawPrice();
}

void CellShopPackage::DrawInfo(std::shared_ptr<UserShopData> record) {
    CellShopPackageBase::DrawInfo(std::move(record));
    TextCount->SetText(LimitText());
    BtnCell->SetInteractable(!IsSoldOut());
    DrawRewards();
    DrawPrice();

    const std::optional<double> remaining = SecondsOnSale();
    TextRemoveApllyDate->SetActive(remaining.has_value());
    // Stays last, because an ended sale must switch off a button that the price has left on.
    if (remaining) StartCountdown(Saturate<int>(*remaining));
}

void CellShopPackage::DrawRewards() {
    const auto rewards = GorvaneHelpers::ShopHelper::ToRewards(ShopInfo);
    uint64_t sum = 0;
    uint64_t filled = 0;
    bool hasBuff = false;
    bool removesAds = false;
    for (const ItemInfo& reward : rewards) {
        if (reward.Type == TYPE_ITEM::NONE) continue;
        sum += reward.Count;
        ++filled;
        hasBuff |= reward.Type == TYPE_ITEM::BUFF;
        removesAds |= reward.Type == TYPE_ITEM::PACKAGE && reward.Index == Config::ToInt(Config::TYPE_PACKAGE::AD_SKIP);
    }
    // An ad-skip package empties all its reward slots, as ImgADItem is shown in their place and in
    // place of the icon.
    for (int i = 0; i < CellRewards.Count(); ++i)
        RowRewards::Draw(*CellRewards[i], removesAds ? ItemInfo{} : rewards.at(i));

    ImgIcon->SetSprite(Config::GetShopImage(ShopInfo.img));
    ImgIcon->SetActive(!removesAds);
    ImgADItem->SetActive(removesAds);
    TextRemoveApllyAD->SetActive(removesAds);
    TextRemoveApllyBuff->SetActive(hasBuff);
    if (!hasBuff) return;
    // The duration is looked up by the average count of the filled slots, in whole numbers: counts
    // of 7, 7 and 8 give 22 / 3 = 7. A buff is itself a filled slot, so the divisor is at least 1
    // here.
    const TimeSpan duration = UtilityUI::GetShopBuffTimeSpan(static_cast<int>(sum / filled));
    TextRemoveApllyBuff->SetText(Format(Zun::GetString("str_buff_package_info"), Saturate<int>(duration.TotalDays())));
}

void CellShopPackage::DrawPrice() {
    const SHOP_PRICE_DIVISION division = ShopPurchase::Division(ShopInfo);
    const bool inGoods = division == SHOP_PRICE_DIVISION::GOODS;
    ImgADIcon->SetActive(division == SHOP_PRICE_DIVISION::AD);
    TextPrice->SetActive(!inGoods);
    ObjLayoutGoods->SetActive(inGoods);
    if (division == SHOP_PRICE_DIVISION::AD) return TextPrice->SetText(Zun::GetString("str_ad_watch"));
    if (!inGoods) return DrawPriceText();

    const auto currency = static_cast<TYPE_ITEM>(ShopInfo.price_type);
    ImgGoodsIcon->SetSprite(UtilityUI::ItemImg(currency, ShopInfo.price_idx));
    TextGoodsPrice->SetText(std::to_string(_userShopData->Price));
    const uint64_t held = UserData<PlayerGoods>().GetItemCount(currency, ShopInfo.price_idx);
    // The amount held is unsigned; cmp_greater_equal compares the true values even if the price is
    // signed.
    UtilityUI::SetInteractable(*BtnCell, std::cmp_greater_equal(held, ShopInfo.price_value));
}

void CellShopPackage::StartCountdown(int seconds) {
    // Stays blank until the first tick, one second later.
    TextRemoveApllyDate->SetText("");
    if (seconds <= 0) return BtnCell->SetInteractable(false);
    // The lambda counts down its own copy, hence `mutable`. Started with 3, it shows 2 and then 1,
    // and the third tick switches the button off and drops the timer.
    _disposePackageTimer = Timer::Every(this, 1, [this, seconds]() mutable {
        if (--seconds > 0) {
            return TextRemoveApllyDate->SetText(UtilityUI::GetTimeStringFormattingDynamicByLocalize(seconds) +
                                                Zun::GetString("common_endofsale"));
        }
        BtnCell->SetInteractable(false);
        _disposePackageTimer.Dispose();
    });
}

void CellShopPackage::OnClick() {
    switch (ShopPurchase::Division(ShopInfo)) {
        case SHOP_PRICE_DIVISION::GOODS: return BuyWithGoods();
        case SHOP_PRICE_DIVISION::AD:
            return ShopPurchase::ByAd(
                this, ShopInfo, ZunAnalyticsProp::TYPE_AD::SHOP_AD_PACKAGE, [this] { CallBack(); },
                [this] { RefreshPackage(); });
        // Store offers go to the base, which ignores whatever division is left.
        default: return CellShopPackageBase::OnClick();
    }
}

void CellShopPackage::BuyWithGoods() {
    const auto onReply = [this](const Reply& reply) {
        if (reply.Succeeded() && ShopInfo.price_type == Config::ToInt(TYPE_ITEM::GOODS)) {
            // New totals in the reply already have the price taken off.
            if (!reply.Has("ResultDatas")) {
                // Taken off here only when the reply brings no totals; doing both would count the
                // price twice.
                UserData<PlayerGoods>().ConsumGoods(static_cast<Config::TYPE_GOODS>(ShopInfo.price_idx),
                                                    ShopInfo.price_value);
            }
            RefreshPackage();
        }
        // Runs after a failed purchase as well, so the cell again shows the record the player data
        // holds.
        CallBack();
    };
    Server<ShopRequests>().SendBuyUserShop(ShopInfo.idx, ReplyCallback::Waiting(this, onReply));
}
