#pragma once

#include "engine/scene/Component.h"

/// A pointer of the tutorial. Its picture points down when it is not turned.
class ArrowIndicator : public Component {
public:
    enum class ArrowDirectionType { Down, Down_Left, Left, Left_Up, Up, Up_Right, Right, Right_Down };

    static float GetZEulerAngleFrom(ArrowDirectionType direction);

    void SetArrowDirectionWith(ArrowDirectionType direction) { GetNode().SetRotation(GetZEulerAngleFrom(direction)); }
    /// Shifts the picture within the arrow's turned frame.
    void SetOffset(Vec2 offset) { offsetTransform->SetAnchoredPosition(offset); }
    /// Where the picture may be drawn as it bobs, on the screen. Its tip is at the arrow's position.
    Rect PictureBox() const { return picture->WorldRect(); }

private:
    Ref<Node> offsetTransform{this, "Offset"};
    Ref<Node> picture{this, "Picture"};
};
