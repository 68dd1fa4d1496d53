#pragma once

#include "screens/shop/packages/CellShopPackageBase.h"

class CellItem;
class Image;
class Label;

/// An offer of the package tab, paid in the store, with an ad or with goods.
class CellShopPackage : public CellShopPackageBase {
public:
    void DrawInfo(std::shared_ptr<UserShopData> record) override;

protected:
    void OnCreate() override;

private:
    void OnClick() override;
    void BuyWithGoods();
    void DrawRewards();
    void DrawPrice();
    /// The button as the offer allows it, sold out or not and on sale or not, then as the price allows it.
    void DrawWhetherItCanBeBought();
    void StartCountdown(int seconds);

    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextCount{this, "TextCount"};
    RefList<CellItem> CellRewards{this, "CellReward"};
    Ref<Label> TextRemoveApllyAD{this, "TextRemoveApllyAD"};
    Ref<Label> TextRemoveApllyBuff{this, "TextRemoveApllyBuff"};
    Ref<Label> TextRemoveApllyDate{this, "TextRemoveApllyDate"};
    Ref<Node> ImgADIcon{this, "ImgADIcon"};
    Ref<Node> ImgADItem{this, "ImgADItem"};
    Ref<Node> ObjLayoutGoods{this, "ObjLayoutGoods"};
    Ref<Label> TextGoodsPrice{this, "TextGoodsPrice"};
    Ref<Image> ImgGoodsIcon{this, "ImgGoodsIcon"};
};
