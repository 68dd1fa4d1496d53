#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/Records.h"

class CellItem;
class Label;

/// Tells a returning player what the hero earned alone. The rewards are already in the player data.
class PopupOffLine : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(const Game::Model::UserOffLineData& data);
    /// While `owner` lives, a reply that pays for a long enough time away opens the popup with what was earned.
    static void OpenOnTimeAway(Owner owner);

protected:
    void OnCreate() override;

private:
    Ref<Label> TextRewardTime{this, "TextRewardTime"};
    Ref<Label> TextRewardGold{this, "TextRewardGold"};
    Ref<Label> TextRewardExp{this, "TextRewardExp"};
    Ref<Node> ScrollList{this, "ScrollList"};
    Ref<Button> BtnClose{this, "BtnClose"};
    Zun::CellList<CellItem> _cellItems{this, "CellItem"};
};
