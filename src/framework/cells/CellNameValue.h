#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;

/// A name and its value, as the probability popups list them.
class CellNameValue : public Component {
public:
    void DrawInfo(std::string_view strName, std::string_view strValue);

private:
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextValue{this, "TextValue"};
};
