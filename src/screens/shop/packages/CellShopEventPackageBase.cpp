/*
 * Draws what the event cells share, in a fixed order: the base takes up the record first, because
 * the later steps read it or ShopInfo.
 */
#include "screens/shop/packages/CellShopEventPackageBase.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"

void CellShopEventPackageBase::DrawInfo(std::shared_ptr<UserShopData> record) {
    CellShopPackageBase::DrawInfo(std::move(record));
    TextSticker->SetText(Zun::GetString("common_limited_time"));
    TextCount->SetText(ShopInfo.sell_count == 0 ? Zun::GetString("common_infinite") : LimitText());
    IsActive = !IsSoldOut();
    // Must come before the sale timer is set, which can only switch the button off.
    BtnCell->SetInteractable(IsActive);
    TextTime->SetText(Format(Zun::GetString("common_until"), ShopInfo.end_date));
    DrawRewards();
    DrawPriceText();
    SettingTimerPackage();
}
