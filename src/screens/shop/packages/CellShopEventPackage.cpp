/*
 * Draws the offer's picture and one slot per reward, hiding the slots whose reward is NONE; the
 * base class runs it from DrawInfo.
 */
#include "screens/shop/packages/CellShopEventPackage.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/UtilityUI.h"
#include "player/rules/ShopHelper.h"

REGISTER_COMPONENT(CellShopEventPackage);

void CellShopEventPackage::DrawRewards() {
    ImgIcon->SetSprite(Config::GetShopImage(ShopInfo.img));
    const auto rewards = GorvaneHelpers::ShopHelper::ToRewards(ShopInfo);
    // The nodes set the number of rounds, so ToRewards must return at least that many entries,
    // empty ones included.
    for (int i = 0; i < ObjRewards.Count(); ++i) {
        const ItemInfo& reward = rewards.at(i);
        ObjRewards[i]->SetActive(reward.Type != Config::TYPE_ITEM::NONE);
        if (reward.Type == Config::TYPE_ITEM::NONE) continue;
        ImgRewards[i]->SetSprite(UtilityUI::ItemImg(reward.Type, reward.Index));
        TextRewards[i]->SetText(Format("X{0}", reward.Count));
    }
}
