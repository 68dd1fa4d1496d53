#pragma once

#include "framework/screens/CellList.h"
#include "screens/shop/packages/CellShopEventPackageBase.h"

class CellItem;
class Image;

/// An event offer under a parade of the heroes of the highest grade.
class CellShopEventPackage2 : public CellShopEventPackageBase {
private:
    void DrawRewards() override;
    void DrawScrollerCharacterInfo();

    RefList<CellItem> CellRewards{this, "CellReward"};
    Zun::CellList<Image> _cellItems{this, "ObjCharacterCard"};
};
