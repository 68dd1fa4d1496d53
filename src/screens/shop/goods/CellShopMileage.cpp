/*
 * Draws one offer priced in goods and buys it with a single server request. DrawInfo pairs the
 * shop record, which gives the price, with the table row, which gives the reward. The reply to a
 * purchase fetches the record again and repeats the drawing.
 */
#include "screens/shop/goods/CellShopMileage.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerShop.h"
#include "server/requests/ShopRequests.h"

REGISTER_COMPONENT(CellShopMileage);

using Config::TYPE_ITEM;

void CellShopMileage::OnCreate() {
    BtnBuy->OnClick(this, [this] { OnClick(); });
}

void CellShopMileage::DrawInfo(std::shared_ptr<UserShopData> record) {
    _userShopData = std::move(record);
    ShopInfo = Zun::GetTable<Zun::Shop>().GetData(_userShopData->Index);
    ImgRewardIcon->SetSprite(UtilityUI::ItemImg(static_cast<TYPE_ITEM>(ShopInfo.item_type1), ShopInfo.item_idx1));
    TextRewardName->SetText(Zun::GetString(ShopInfo.name));
    for (const Zun::RewardSlot& reward : ShopInfo.Rewards()) {
        if (reward.type != 0) TextReward->SetText(Format("ITEM x {0}", reward.count));
    }

    const int currency = _userShopData->PriceIdx;
    // An index of 0 means there is no currency icon to show, so the image is hidden and not looked
    // up.
    ImgPriceIcon->SetActive(currency != 0);
    if (currency != 0) ImgPriceIcon->SetSprite(UtilityUI::ItemImg(TYPE_ITEM::GOODS, currency));
    TextBuyPrice->SetText(std::to_string(_userShopData->Price));
    // The price is counted in goods here, whatever the record's PriceType says; only its index
    // selects which.
    const uint64_t held = UserData<PlayerGoods>().GetItemCount(TYPE_ITEM::GOODS, currency);
    // Holding exactly the price is enough: 50 held against a price of 50 leaves the button usable.
    BtnBuy->SetInteractable(std::cmp_greater_equal(held, _userShopData->Price));
}

void CellShopMileage::OnClick() {
    Server<ShopRequests>().SendBuyUserShop(ShopInfo.idx, {this, [this] { CallBack(); }});
}

void CellShopMileage::CallBack() {
    DrawInfo(UserData<PlayerShop>().GetUserShop(_userShopData->Category, _userShopData->Index));
}
