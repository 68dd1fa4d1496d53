/*
 * Holds the state the package cells build on: the player's record, the shop row found by its index
 * and one timer for the sale. DrawInfo replaces the record and the row, so the helpers for limit,
 * price and time need it to have run. A purchase ends in CallBack, which reaches the derived
 * cell's DrawInfo because that is virtual.
 */
#include "screens/shop/packages/CellShopPackageBase.h"

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/TimeSystem.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerShop.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/shop/page/ShopPurchase.h"

using Config::SHOP_PRICE_DIVISION;

void CellShopPackageBase::OnCreate() {
    // OnClick is virtual, so a derived cell changes what a tap does without subscribing again.
    BtnCell->OnClick(this, [this] { OnClick(); });
}

void CellShopPackageBase::DrawInfo(std::shared_ptr<UserShopData> record) {
    // Otherwise the end of the previous offer's sale could switch off the button of the new one.
    _disposePackageTimer.Dispose();
    _userShopData = std::move(record);
    ShopInfo = Zun::GetTable<Zun::Shop>().GetData(_userShopData->Index);
    TextTitle->SetText(Zun::GetString(ShopInfo.name));
}

void CellShopPackageBase::OnClick() {
    if (ShopPurchase::Division(ShopInfo) != SHOP_PRICE_DIVISION::INAPP) return;
    ShopPurchase::InApp(this, ShopInfo, [this] {
        CallBack();
        RefreshPackage();
    });
}

void CellShopPackageBase::CallBack() {
    DrawInfo(UserData<PlayerShop>().GetUserShop(_userShopData->Category, _userShopData->Index));
}

void CellShopPackageBase::RefreshPackage(Action onFinish) const {
    InGameUIController::Instance().GetPackageInfoFromShopData(ShopInfo, std::move(onFinish));
}

std::string CellShopPackageBase::LimitText() const {
    const std::string period = Zun::GetString(Format("common_sell_limit_count{0}", ShopInfo.reset_type));
    // A sell_count of 0 means no limit, so there is no remainder to show.
    if (ShopInfo.sell_count == 0) return period + Zun::GetString("common_infinite");
    if (IsSoldOut()) return period + Zun::GetString("str_shop_sell_end");
    // Count is what is left to buy, not what was bought: a limit of 5 with a Count of 2 shows 3
    // and 5.
    return period +
           Format(Zun::GetString("common_count1"), ShopInfo.sell_count - _userShopData->Count, ShopInfo.sell_count);
}

void CellShopPackageBase::DrawPriceText() {
    switch (ShopPurchase::Division(ShopInfo)) {
        case SHOP_PRICE_DIVISION::AD: return;
        case SHOP_PRICE_DIVISION::INAPP: return TextPrice->SetText(ShopPurchase::StorePrice(ShopInfo));
        default: return TextPrice->SetText(std::to_string(_userShopData->Price));
    }
}

std::optional<double> CellShopPackageBase::SecondsOnSale() const {
    if (!GorvaneHelpers::ShopHelper::IsDateValidate(ShopInfo)) return std::nullopt;
    // Turns negative once the end has passed, so callers must test the sign as well as the
    // presence.
    return (DateTime::Parse(ShopInfo.end_date) - TimeSystem::GetCurTime()).TotalSeconds();
}

void CellShopPackageBase::SettingTimerPackage() {
    const std::optional<double> remaining = SecondsOnSale();
    if (!remaining) return;
    const auto endSale = [this] { BtnCell->SetInteractable(false); };
    // A sale that is already over needs no timer.
    if (*remaining <= 0) return endSale();
    _disposePackageTimer = Timer::After(this, *remaining, endSale);
}
