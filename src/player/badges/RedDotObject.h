#pragma once

#include "engine/scene/Component.h"

/// The view of a badge: covers its parent and shows a dot on one of the upper corners.
class RedDotObject : public Component {
public:
    enum class TYPE_REDDOT { TYPE_LEFT_UP = 0, TYPE_RIGHT_UP = 1 };

    void ChangeType(TYPE_REDDOT type);

protected:
    void OnCreate() override { ChangeType(TYPE_REDDOT::TYPE_RIGHT_UP); }

private:
    Ref<Node> ObjLeftUp{this, "ObjLeftUp"};
    Ref<Node> ObjRightUp{this, "ObjRightUp"};
};
