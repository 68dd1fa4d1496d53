#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// The look of one tab of the bottom menu: normal, pressed or selected.
class CellTabBottom : public Component {
public:
    bool IsOn() const { return _isOn; }
    /// Also sets the tab's toggle, without that counting as a tap.
    void SetIsOn(bool isOn);

protected:
    void OnCreate() override;

private:
    void OnPointerDown();
    void OnPointerUp();
    void DrawLook(bool selected);
    void ShowTitle(bool isShow) { TextTitle->SetActive(isShow); }
    void ShowPressBg(bool isShow);
    void ShowPressIcon(bool isShow);

    Ref<Node> ImgBgOff{this, "ImgBgOff"};
    Ref<Node> ImgBgOn{this, "ImgBgOn"};
    Ref<Node> ImgIconOff{this, "ImgIconOff"};
    Ref<Node> ImgIconOn{this, "ImgIconOn"};
    Ref<Node> TextTitle{this, "TextTitle"};
    Toggle* ToggleTab = nullptr;
    bool _isOn = false;
};
