#pragma once

#include "framework/screens/UIBase.h"
#include "tables/rows/HeroTables.h"

class CellLock;
class CellSkill;
class Image;
class Label;
class SkillFigures;

/// The main hero's three skills, and the button that raises the selected one by a level.
class PopupCharacterSkill : public Zun::UIBase {
public:
    /// Once, before it is first shown, so that its badges light from the start.
    void Init(int characterIdx);
    using UIBase::Show;
    void Show(int characterIdx);
    /// From 0. The selection outlasts closing.
    void SetSkillSlot(int slot) { _skillSlot = slot; }
    void DrawInfo();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr int kNoSlot = -1;

    void SettingTutorial();
    void DrawSlot(int slot);
    void DrawSelection(CellSkill& cell);
    void CallbackSkill(const CellSkill& cell);
    void OnClickUpGrade();
    void ClientCallback(bool raised);

    RefList<CellSkill> CellSkills{this, "CellSkill"};
    RefList<CellLock> CellLocks{this, "CellLock"};
    Ref<SkillFigures> Figures{this, "Figures"};
    Ref<Label> TextCoolTime{this, "TextCoolTime"};
    Ref<Button> BtnUpGrade{this, "BtnUpGrade"};
    Ref<Image> ImgUpGrade{this, "ImgUpGrade"};
    Ref<Label> TextUpGradePrice{this, "TextUpGradePrice"};

    Zun::CharacterData _characterData;
    int _skillSlot = kNoSlot;
};
