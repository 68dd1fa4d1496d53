#pragma once

#include "screens/shop/packages/CellShopEventPackageBase.h"

class Image;
class Label;

/// An event offer with a picture and a row of its rewards.
class CellShopEventPackage : public CellShopEventPackageBase {
private:
    void DrawRewards() override;

    Ref<Image> ImgIcon{this, "ImgIcon"};
    RefList<Node> ObjRewards{this, "ObjReward"};
    RefList<Image> ImgRewards{this, "ImgReward"};
    RefList<Label> TextRewards{this, "TextReward"};
};
