#pragma once

#include "framework/config/Config.h"
#include "framework/screens/UIBase.h"

class Image;
class Label;

/// Opens the last link slot: free from its level on, and for a price before that.
class PopupLinkSlotAdd : public Zun::UIBase {
public:
    /// `callback` runs once the server has answered and the popup has closed.
    void DrawInfo(Config::LINK_SLOT slot, Action callback);

protected:
    void OnCreate() override;

private:
    void OnClickAdd();
    void SendOpenLink();
    void CallbackLinkOpen();

    Ref<Label> TextDesc1{this, "TextDesc1"};
    Ref<Label> TextDesc2{this, "TextDesc2"};
    Ref<Node> ObjBuy{this, "ObjBuy"};
    Ref<Node> ObjLevel{this, "ObjLevel"};
    Ref<Image> ImgAddMaterial{this, "ImgAddMaterial"};
    Ref<Label> TextAddPrice{this, "TextAddPrice"};
    Ref<Button> BtnAdd{this, "BtnAdd"};
    Ref<Button> BtnCancel{this, "BtnCancel"};

    Config::LINK_SLOT _slot = Config::LINK_SLOT::NONE;
    Action _callback;
    bool _isLevelOpenAble = false;
};
