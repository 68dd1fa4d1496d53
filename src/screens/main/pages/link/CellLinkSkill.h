#pragma once

#include "engine/scene/Component.h"
#include "framework/config/BattleEnums.h"

class Button;
class CellSkill;
class Image;
class Label;
class SpareCardBar;

/// A list row for one skill of a link hero, with buttons to level it and to make it the hero's link skill.
class CellLinkSkill : public Component {
public:
    enum class TYPE_BUTTON { SKILL_INFO = 0, LEVEL_UP = 1, MOUNTING = 2, OBJ_SKILL_INFO = 3 };

    /// A row that is not shown still remembers its hero and slots.
    void DrawInfo(int characterIdx, Config::LINK_SLOT linkSlot, int skillSlot, bool isMount, bool isShow);
    /// Runs after the reply to each of the row's requests.
    void SetCallback(std::function<void(Config::LINK_SLOT)> callBack) { _callBack = std::move(callBack); }
    Config::LINK_SLOT GetLinkSlot() const { return _linkSlot; }
    int GetSkillSlot() const { return _skillSlot; }
    /// Null for the description bubble.
    Button* GetButton(TYPE_BUTTON type) const;
    void SetActiveSkillInfo(bool isShow);

protected:
    void OnCreate() override;

private:
    void DrawSkill();
    void DrawUpgrade();
    void DrawMount(bool isMount);
    void OnClickButton(TYPE_BUTTON type);

    Ref<Node> Obj{this, "Obj"};
    Ref<Image> ImgSkillMountBg{this, "ImgSkillMountBg"};
    Ref<Button> BtnSkillInfo{this, "BtnSkillInfo"};
    Ref<Label> TextSkillName{this, "TextSkillName"};
    Ref<CellSkill> CellSkillInfo{this, "CellSkillInfo"};
    Ref<Label> TextSkillLevel{this, "TextSkillLevel"};
    Ref<Node> AnimArrow{this, "AnimArrow"};
    Ref<SpareCardBar> BarUpgrade{this, "SpareCardBar"};
    Ref<Button> BtnLevelUp{this, "BtnLevelUp"};
    Ref<Button> BtnMounting{this, "BtnMounting"};
    Ref<Label> TextMounting{this, "TextMounting"};
    Ref<Button> ObjSkillInfo{this, "ObjSkillInfo"};
    Ref<Label> TextSkillInfo{this, "TextSkillInfo"};

    int characterIdx_ = 0;
    Config::LINK_SLOT _linkSlot = Config::LINK_SLOT::NONE;
    int _skillSlot = 0;
    std::function<void(Config::LINK_SLOT)> _callBack;
};
