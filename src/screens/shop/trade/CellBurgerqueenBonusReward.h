#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/EventTables.h"

class CellItem;
class Label;

/// A mark on a trade board's progress bar: a bonus for having won so many rewards in full. A tap claims it.
class CellBurgerqueenBonusReward : public Component {
public:
    void DrawInfo(const Zun::Event_Burgerqueen_RewardData& row);

    /// Runs when the popup that shows the claimed bonus closes.
    Action clickCallback;

protected:
    void OnCreate() override;

private:
    void Claim();

    Ref<CellItem> Item{this, "CellItem"};
    Ref<Label> TextCount{this, "TextCount"};
    Zun::Event_Burgerqueen_RewardData InfoBurgerqueenRewardData;
    bool RewardAble = false;
};
