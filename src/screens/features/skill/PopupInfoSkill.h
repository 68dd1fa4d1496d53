#pragma once

#include "framework/screens/UIBase.h"

class CellSkill;
class Label;
class SkillFigures;

/// One skill of a link hero, to read.
class PopupInfoSkill : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `skillSlot` is from 0.
    void Show(int characterIdx, int skillSlot);

private:
    Ref<CellSkill> CellSkillInfo{this, "CellSkillInfo"};
    Ref<SkillFigures> Figures{this, "Figures"};
    Ref<Label> TextBuff{this, "TextBuff"};
};
