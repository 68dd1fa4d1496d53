#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Button;
class Image;
class Label;

/// One buff that an ad can start.
class CellAdd : public Component {
public:
    void DrawInfo(Config::TYPE_BUFF type, float value, int curUse, int maxUse);
    /// Writes the text of the on state, or of the off state.
    void SetAddText(bool isOn, std::string_view text);
    /// Boosted, and in red, during the blessing event.
    static std::string GetBuffValue(Config::TYPE_BUFF type, float value);

    /// The buff can be started.
    ReactiveProperty<bool> IsOn;
    Action OnClickAddCallback;

protected:
    void OnCreate() override;

private:
    Ref<Image> ImgBuffIcon{this, "ImgBuffIcon"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Button> BtnAdd{this, "BtnAdd"};
    Ref<Node> ObjOn{this, "ObjOn"};
    Ref<Node> ObjOff{this, "ObjOff"};
    Ref<Label> TextOn{this, "TextOn"};
    Ref<Label> TextOff{this, "TextOff"};
    Ref<Label> TextBuffValueDesc{this, "TextBuffValueDesc"};
};
