/*
 * Keeps the shop record and its table row between drawings, since the tap buys by the row and the
 * reply looks up the record anew.
 */
#pragma once

#include "engine/scene/Component.h"
#include "player/records/ShopRecords.h"
#include "tables/rows/ShopTables.h"

class Button;
class Image;
class Label;

/// An offer paid with mileage, or with another kind of goods.
class CellShopMileage : public Component {
public:
    void DrawInfo(std::shared_ptr<UserShopData> record);

    Zun::ShopData ShopInfo;

protected:
    void OnCreate() override;

private:
    void OnClick();
    void CallBack();

    Ref<Image> ImgRewardIcon{this, "ImgRewardIcon"};
    Ref<Label> TextRewardName{this, "TextRewardName"};
    Ref<Label> TextReward{this, "TextReward"};
    Ref<Button> BtnBuy{this, "BtnBuy"};
    Ref<Image> ImgPriceIcon{this, "ImgPriceIcon"};
    Ref<Label> TextBuyPrice{this, "TextBuyPrice"};
    // Null until the first DrawInfo, which must run before CallBack because that reads the
    // category and index from here.
    std::shared_ptr<UserShopData> _userShopData;
};
