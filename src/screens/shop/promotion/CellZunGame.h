#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/EventTables.h"

class Button;
class Image;
class Label;

/// One of our other games, with the reward for looking at it while that is still to be had.
class CellZunGame : public Component {
public:
    void DrawInfo(const Zun::InsideMarketingData& row, bool isReceived);
    void SetCallback(std::function<void(CellZunGame&, const Zun::InsideMarketingData&)> action);

    bool IsReceived = false;

protected:
    void OnCreate() override;

private:
    Ref<Button> BtnCell{this, "BtnCell"};
    Ref<Image> ImgAppIcon{this, "ImgAppIcon"};
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Node> ObjPrice{this, "ObjPrice"};
    Ref<Image> ImgPrice{this, "ImgPrice"};
    Ref<Label> TextPrice{this, "TextPrice"};
    Zun::InsideMarketingData data;
    std::function<void(CellZunGame&, const Zun::InsideMarketingData&)> callback;
};
