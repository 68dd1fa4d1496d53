/*
 * Declares a popup that draws from a summon record and can refresh itself after a claim.
 */
#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/Records.h"

class CellSummonLvReward;

namespace Zun {
struct SummonLevelData;
}

/// The summon levels of one kind that carry a reward.
class PopupSummonLvReward : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(std::shared_ptr<UserShopSummonData> record);

private:
    void DrawInfo();
    void OnClickReward(const Zun::SummonLevelData& row);
    void Reload();

    Zun::CellList<CellSummonLvReward> _cellSummonLvRewardList{this, "CellSummonLvReward"};
    // Shared with the caller, so changes made to that record show at the next DrawInfo.
    std::shared_ptr<UserShopSummonData> _userShopSummon;
};
