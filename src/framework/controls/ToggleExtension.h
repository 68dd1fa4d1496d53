#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// Shows "ObjOn" or "ObjOff" by the state of a toggle: the descendant "ToggleTarget", or else the one on its own node.
class ToggleExtension : public Component {
public:
    void Init();
    void OnStateChanged(bool isOn);

protected:
    void OnCreate() override { Init(); }

private:
    OptionalRef<Toggle> ToggleTarget{this, "ToggleTarget"};
    Ref<Node> ObjOn{this, "ObjOn"};
    Ref<Node> ObjOff{this, "ObjOff"};
};
