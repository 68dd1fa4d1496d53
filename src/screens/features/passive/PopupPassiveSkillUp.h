#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellPassiveList;
class CellPassiveSkill;
class Label;
class Toggle;

/// The arousal passives: five presets of five slots, each lending the main hero the buff of a link hero's skill.
/// Slots are opened with sapphires and rolled with rubies; the server picks the skill and its tier.
class PopupPassiveSkillUp : public Zun::UIBase {
public:
    void Show() override;

protected:
    void OnCreate() override;

private:
    enum class Request { Unlock = 0, Roll = 1 };

    void SettingRedDot();
    void DrawQualifyingSkills();
    void DrawEquipArousalPassiveList();
    void DrawEquipPassiveSlotState();
    void OnSelectPresetSlot(int presetIdx);
    void OnClickSlot(int slotIdx);
    void UnlockSlot();
    void OnClickBtnChange();
    void SendChangeSkill() { SendUpdate(Request::Roll); }
    void SendUpdate(Request request);

    Ref<Button> BtnInfo{this, "BtnInfo"};
    Zun::CellList<CellPassiveList> _listCellPassive{this, "CellPassiveListObj"};
    Ref<Node> ObjNoSkills{this, "ObjNoSkills"};
    RefList<Toggle> ArrPresetToggle{this, "Preset"};
    RefList<CellPassiveSkill> ListEquipedArousalPassive{this, "PassiveSlot"};
    Ref<Button> BtnChange{this, "BtnChange"};
    Ref<Label> TextBtnChangeNumber{this, "TextBtnChangeNumber"};

    int _selectSlotIdx = 0;
};
