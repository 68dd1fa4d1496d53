/*
 * Draws the rewards of an event offer and, on the first draw, one card picture for each UR hero.
 */
#include "screens/shop/packages/CellShopEventPackage2.h"

#include "engine/render/Image.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "screens/features/ranking/RewardCells.h"
#include "tables/rows/HeroTables.h"

REGISTER_COMPONENT(CellShopEventPackage2);

void CellShopEventPackage2::DrawRewards() {
    // Add appends, so filling the list again on a redraw would show the heroes twice.
    if (_cellItems.Count() == 0) DrawScrollerCharacterInfo();
    DrawRewardCells(CellRewards, ShopInfo.Rewards());
}

void CellShopEventPackage2::DrawScrollerCharacterInfo() {
    for (const auto& hero : Zun::GetTable<Zun::Character>().DataList()) {
        if (hero.grade != Config::ToInt(Config::TYPE_GRADE::UR)) continue;
        _cellItems.Add().SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::CARD, hero.Key()));
    }
}
