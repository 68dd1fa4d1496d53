#pragma once

#include "engine/scene/Component.h"

class Label;

/// The ranges of one option at each strength.
class CellTierStat : public Component {
public:
    void DrawInfo(const std::string& name, const std::string& value);

private:
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextValue{this, "TextValue"};
};
