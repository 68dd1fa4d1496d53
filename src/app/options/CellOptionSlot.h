#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"

class Button;

/// An on/off switch of two halves, each of which selects its own state.
class CellOptionSlot : public Component {
public:
    /// Keeps the switch and the option equal, starting from the option's value.
    void Bind(ReactiveProperty<bool>& option);

    ReactiveProperty<bool> OptionState;

protected:
    void OnCreate() override;

private:
    void ChangeOptionState(bool on);

    Ref<Node> ObjOn{this, "ObjOn"};
    Ref<Node> ObjOff{this, "ObjOff"};
    Ref<Button> TextDisabledOn{this, "TextDisabledOn"};
    Ref<Button> TextDisabledOff{this, "TextDisabledOff"};
};
