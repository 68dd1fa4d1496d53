#pragma once

#include "engine/scene/Component.h"

class Label;

/// A stat with its value now and after the next level. Its owner writes the texts.
class CellStatUpInfo : public Component {
public:
    /// Shows or hides the arrow and the next value.
    void ShowNextStat(bool isShow);

    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextValue{this, "TextValue"};
    Ref<Node> ImgArrow{this, "ImgArrow"};
    Ref<Label> TextNextValue{this, "TextNextValue"};
};
