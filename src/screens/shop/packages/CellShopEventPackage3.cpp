/*
 * Looks for a card among the offer's rewards and builds the whole presentation from its index: the
 * figure, the pictures, the grade and the count. Without a valid card the reward node is hidden.
 */
#include "screens/shop/packages/CellShopEventPackage3.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "player/rules/ContentHelper.h"
#include "player/rules/ShopHelper.h"

REGISTER_COMPONENT(CellShopEventPackage3);

void CellShopEventPackage3::DrawRewards() {
    ItemInfo cards;
    for (const ItemInfo& reward : GorvaneHelpers::ShopHelper::ToRewards(ShopInfo)) {
        // With several card rewards the last one wins.
        if (reward.Type == Config::TYPE_ITEM::CARD) cards = reward;
    }
    const bool hasHero =
        cards.Type == Config::TYPE_ITEM::CARD && GorvaneHelpers::ContentHelper::IsCardIdxValidate(cards.Index);
    ObjReward->SetActive(hasHero);
    if (hasHero) DrawHero(cards.Index, cards.Count);
}

void CellShopEventPackage3::DrawHero(int card, uint64_t count) {
    // The skin and the animation belong to the loaded skeleton, so they are set in the callback.
    HeroFigure->Load(Format("{0}_SkeletonData", card), [this] {
        HeroFigure->SetSkin("basic");
        HeroFigure->Play("idle", true);
    });
    ImgCharacterBg->SetSprite(Config::GetShopImage(Format("Shop_package_{0}", card)));
    ImgCharacterIcon->SetSprite(Config::GetUIImage(Format("common_icon_{0}", card)));
    // The grade is read from a digit of the card index, so no table is consulted here.
    ImgGrade->SetSprite(
        Config::GetUIImage(Format("common_grade_label_{0}", Zun::Utility::CalcFirstDecimalDigit(card))));
    ImgReward->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::CARD, card));
    TextReward->SetText(Format("X{0}", count));
}
