#pragma once

#include "engine/scene/Component.h"

class Button;
class CellLinkInfoSkill;
class Label;
class LinkHeroPortrait;
class SpareCardBar;

/// The link page's panel for one hero: its skills and passives, and the buttons that place it, level it and trade its
/// spare cards. It lies somewhere below the `PageLinkNew` that it serves.
class PageLinkNewSkillInfo : public Component {
public:
    void DrawInfo(int cardIdx);
    /// The link slot chosen on the page, or -1. It shows from the next draw on.
    void SetLinkSlot(int slot) { _selectLinkSlot = slot; }
    /// Closes the panel, and has its page forget the chosen hero and slot.
    void InitClose();
    /// Whether the button that places or removes the hero is showing.
    bool IsExchange() const;

    int CardIdx = 0;
    /// Runs after each change, for the page to redraw.
    Action CallBackSkillInfo;

    Ref<Button> BtnSetLink{this, "BtnSetLink"};
    Ref<Button> BtnSkillInfo{this, "BtnSkillInfo"};

protected:
    void OnCreate() override;

private:
    void SettingRedDot();

    void DrawLinkButton();
    void DrawSkillTabs();
    void DrawSkill();
    void DrawSkillTexts();
    void DrawSkillButtons();
    void DrawExchangeButton();
    void DrawSkillInfo();

    void OnClickSkillTab(int skillSlot);
    void OnClickSkillDetail() const;
    void OnClickMountingLink();
    void OnClickCardExchanging();
    /// Redraws the panel and its page.
    Action AfterChange();

    Ref<Button> BtnClose{this, "BtnCloseInfo"};
    Ref<LinkHeroPortrait> Portrait{this, "LinkHeroPortrait"};
    Ref<Label> TextSetLink{this, "TextSetLink"};
    Ref<Button> BtnArousalPassive{this, "BtnArousalPassive"};
    Ref<Button> BtnCardExchaning{this, "BtnCardExchaning"};

    RefList<CellLinkInfoSkill> CellLinkInfoSkills{this, "SkillTab"};
    Ref<Label> TextSkillLevel{this, "TextSkillLevel"};
    Ref<Label> TextSkillName{this, "TextSkillName"};
    Ref<Label> TextSkillDesc{this, "TextSkillDesc"};
    Ref<Button> BtnSkillDetail{this, "BtnSkillDetail"};
    Ref<Label> TextSkillAtkValue{this, "TextSkillAtkValue"};
    Ref<Node> ImgSkillAtkArrow{this, "ImgSkillAtkArrow"};
    Ref<Label> TextSkillAtkNextValue{this, "TextSkillAtkNextValue"};
    Ref<Node> ObjSkillLevelUpArrow{this, "ObjSkillLevelUpArrow"};
    Ref<SpareCardBar> BarLevelUp{this, "SpareCardBar"};
    Ref<Button> BtnSkillLevelUp{this, "BtnSkillLevelUp"};
    Ref<Button> BtnSetSkill{this, "BtnSetSkill"};
    Ref<Label> TextSetSkill{this, "TextSetSkill"};

    RefList<Node> ObjPassiveSkill{this, "ObjPassiveSkill"};
    RefList<Node> ImgPassiveSkillArrow{this, "ImgPassiveSkillArrow"};
    RefList<Label> TextPassiveSkillDesc{this, "TextPassiveSkillDesc"};
    Ref<Node> TextPassiveEmpty{this, "TextPassiveEmpty"};

    int _selectLinkSlot = -1;
    /// The skill shown, from 0.
    int _skillSlot = 0;
};
