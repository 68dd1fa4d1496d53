#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "screens/features/dungeon/SeasonCountdown.h"

class CellRankingSlot;
class Toggle;

/// The five ranking boards, with the player's own row under each. They are fetched again while it stays open.
class PopupRanking : public Zun::UIBase {
public:
    enum class TAB_RANKING { STAGE = 0, LEVEL = 1, PLAYTIME = 2, DUNGEON = 3, PVP = 4 };

    void Show() override;
    void Hide() override;
    void OnClick(TAB_RANKING tab);

protected:
    void OnCreate() override;

private:
    /// Has the server count the time played up to now. The overlay stays up for `callback` to close.
    void UpdatePlayTime(Action callback);
    void GetRankingInfo(Config::TYPE_RANKING type);
    void RefreshAll();
    void DrawInfo();
    void OnClickInfo() const;

    RefList<Toggle> Tabs{this, "Tabs"};
    Ref<CellRankingSlot> CellMyRank{this, "CellMyRank"};
    Ref<Node> ObjEmpty{this, "ObjEmpty"};
    Ref<Node> ObjDungeonTime{this, "ObjDungeonTime"};
    Ref<Button> BtnRankRewardInfo{this, "BtnRankRewardInfo"};
    SeasonCountdown season_{this, "TextDungeonRemainTime"};
    Zun::CellList<CellRankingSlot> _cellRankingSlots{this, "CellItem"};
    Config::TYPE_RANKING _type = Config::TYPE_RANKING::STAGE;
    Subscription _rankingTimer;
};
