#pragma once

#include "engine/scene/Component.h"

class Label;

/// One line of a hero's stats, filled by `DrawHelper::DrawInfoStat`.
class CellStat : public Component {
public:
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextValue{this, "TextValue"};
};
