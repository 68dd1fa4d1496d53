#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Label;

/// One value of a skill, and what the next level makes of it.
class CellSkillOption : public Component {
public:
    /// An empty `optionNextValue` hides the arrow.
    void DrawInfo(const std::string& optionName, const std::string& optionValue, const std::string& optionNextValue);
    void ShowNextValue(bool show);

private:
    Ref<Label> TextOptionName{this, "TextOptionName"};
    Ref<Label> TextOptionValue{this, "TextOptionValue"};
    Ref<Node> ImgArrow{this, "ImgArrow"};
    Ref<Label> TextOptionNextValue{this, "TextOptionNextValue"};
};
