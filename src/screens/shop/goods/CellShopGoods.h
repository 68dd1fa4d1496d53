/*
 * Holds a shop record together with its table row, so that drawing, tapping and redrawing all
 * refer to the same offer.
 */
#pragma once

#include "engine/scene/Component.h"
#include "player/records/ShopRecords.h"
#include "tables/rows/ShopTables.h"

class Button;
class Image;
class Label;

/// An offer of rubies or sapphires.
class CellShopGoods : public Component {
public:
    void DrawInfo(std::shared_ptr<UserShopData> record);

    // Replaced by each DrawInfo. Until the first one it names no offer, so a tap has nothing valid
    // to buy.
    Zun::ShopData ShopInfo;

protected:
    void OnCreate() override;

private:
    void DrawStyle(Config::SHOP_CATEGORY category);
    void DrawAmount();
    void DrawPrice();
    void OnClick();
    void CallBack();

    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Image> ImgMiddle{this, "ImgMiddle"};
    Ref<Image> ImgBottom{this, "ImgBottom"};
    Ref<Image> ImgRewardIcon{this, "ImgRewardIcon"};
    Ref<Label> TextReward{this, "TextReward"};
    Ref<Node> ObjAD{this, "ObjAD"};
    Ref<Button> BtnBuy{this, "BtnBuy"};
    Ref<Label> TextBuy{this, "TextBuy"};
    Ref<Node> ObjCashEvent{this, "ObjCashEvent"};
    Ref<Label> TextCashEventDesc02{this, "TextCashEventDesc02"};
    // Null until the first DrawInfo. The private drawing steps and CallBack dereference it without
    // a check, so they must come after that.
    std::shared_ptr<UserShopData> _userShopData;
};
