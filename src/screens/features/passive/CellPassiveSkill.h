/*
 * A cell that shows a slot from its own copy of the data. The owner calls SetData again after each
 * change, reads OPEN_STATE and Data back, and hears of taps through the callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "player/records/HeroRecords.h"

class Button;
class CellHUDLinkSlot;
class Label;

/// One slot of a passive preset: locked, for sale, empty or filled.
class CellPassiveSkill : public Component {
public:
    /// NOT_OPEN can be bought; LOCK cannot yet.
    enum class STATE { OPEN, NOT_OPEN, LOCK };
    using DelegateSelectSlotIdx = std::function<void(int)>;

    /// `idx` is the slot, from 0.
    void SetData(int idx, const Game::Model::UserArousalPassiveData& data);
    const Game::Model::UserArousalPassiveData& Data() const { return _data; }
    void SetActiveSelectImg(bool isActive) { _select->SetActive(isActive); }

    // Gets the slot's index on a tap in whatever state the slot is; it may be left empty.
    DelegateSelectSlotIdx CallbackSelectOpenSlot;
    // Worked out anew by each SetData, so read it only after that call.
    STATE OPEN_STATE = STATE::LOCK;

protected:
    void OnCreate() override;

private:
    void SettingReddot();
    void RedDotOnOff();
    void DrawInfo();
    void DrawPassive();
    void DrawCondition();
    void OnClickBG();

    Ref<Button> _btn{this, "Bg/ImgBgLock"};
    Ref<Node> _bgLock{this, "Bg/ImgBgSapphireLock"};
    Ref<Node> _bgUnlock{this, "Bg/ImgBgUnLock"};
    // One background per tier, with tier 1 at index 0.
    RefList<Node> _arrBGPassive{this, "Bg/ImgBgPassive"};
    Ref<Node> _select{this, "Select"};
    Ref<Label> _textSkill{this, "Text/TextSkill"};
    Ref<Label> _textSkillPassive{this, "Text/TextPassive"};
    Ref<Node> _textEmpty{this, "Text/TextEmpty"};
    Ref<Node> _ObjUnlockPrice{this, "Text/TextSapphireLock"};
    Ref<Label> _textUnlockPrice{this, "SapphireIcon/TextSapphire"};
    Ref<Label> _textSkillLvLock{this, "Text/TextSkillLvLock"};
    Ref<Node> _imgLock{this, "TabLock"};
    Ref<CellHUDLinkSlot> _cellHudLinkSlot{this, "CellHUDLinkSlot"};

    int _idx = 0;
    Game::Model::UserArousalPassiveData _data;
    // Set by the first SetData, so that later calls do not create the badge again.
    bool hasRedDot_ = false;
};
