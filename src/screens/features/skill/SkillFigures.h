#pragma once

#include "engine/scene/Component.h"

class Label;
namespace Zun {
struct CharacterSkillData;
}

/// A skill's name, description and damage, as both skill popups show them.
class SkillFigures : public Component {
public:
    void DrawInfo(const Zun::CharacterSkillData& skill, int level);
    void Clear();

private:
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Label> TextDmgName{this, "TextDmgName"};
    Ref<Label> TextDmgValue{this, "TextDmgValue"};
    Ref<Label> TextNextDmgNameValue{this, "TextNextDmgNameValue"};
};
