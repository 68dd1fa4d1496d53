#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellRankingRewardInfo;
class CellTierRewardInfo;
class Label;
class Toggle;

/// What the arena pays: for a promotion, a season and a win in each league, and for each band of ranks.
class PopupPVPRewardInfo : public Zun::UIBase {
public:
    enum class TAB_TYPE { GRADE_UP = 0, SEASON = 1, WIN = 2, RANK = 3, MAX = 4 };

    void Show() override;

protected:
    void OnCreate() override;

private:
    void DrawInfo();
    void DrawRewardList();
    void DrawRankList();

    RefList<Toggle> ListToggle{this, "ListToggle"};
    Ref<Node> GObjReward{this, "GObjReward"};
    Ref<Node> GObjRank{this, "GObjRank"};
    Ref<Label> GuideText{this, "GuideText"};
    Zun::CellList<CellTierRewardInfo> _listTierReward{this, "CellTierReward"};
    Zun::CellList<CellRankingRewardInfo> _listTierRank{this, "CellRankingRewordInfo"};
    TAB_TYPE _selectTab = TAB_TYPE::GRADE_UP;
};
