/*
 * Declares an event cell in which DrawRewards decides whether there is a hero to present and
 * DrawHero fills the nodes.
 */
#pragma once

#include "screens/shop/packages/CellShopEventPackageBase.h"

class Image;
class Label;
class Skeleton;

/// An event offer that presents the hero whose cards it sells.
class CellShopEventPackage3 : public CellShopEventPackageBase {
private:
    void DrawRewards() override;
    void DrawHero(int card, uint64_t count);

    Ref<Skeleton> HeroFigure{this, "HeroFigure"};
    Ref<Image> ImgCharacterBg{this, "ImgCharacterBg"};
    Ref<Image> ImgCharacterIcon{this, "ImgCharacterIcon"};
    // Switched off as a whole when the offer holds no valid card.
    Ref<Node> ObjReward{this, "ObjReward"};
    Ref<Image> ImgReward{this, "ImgReward"};
    Ref<Image> ImgGrade{this, "ImgGrade"};
    Ref<Label> TextReward{this, "TextReward"};
};
