#pragma once

#include "engine/scene/Component.h"

class CellHUDLinkSlot;
class CellSkill;
class Label;
namespace Zun {
struct CharacterData;
struct CharacterSkillData;
}  // namespace Zun

/// A link hero's skill that a passive slot can roll, with its buff at each tier.
class CellPassiveList : public Component {
public:
    /// `skillIdx` is the skill's slot, from 0.
    void SetData(const Zun::CharacterData& character, int skillIdx, const Zun::CharacterSkillData& skillData);

private:
    Ref<CellHUDLinkSlot> CellHudLink{this, "CellHudLink"};
    Ref<Label> TextCharacterName{this, "TextCharacterName"};
    Ref<Label> TextSkillNumber{this, "TextSkillNumber"};
    Ref<Label> TextBuffDesc{this, "TextBuffDesc"};
    Ref<Label> TextBuffProp{this, "TextBuffProp"};
    Ref<CellSkill> CellCharacterSkill{this, "CellCharacterSkill"};
};
