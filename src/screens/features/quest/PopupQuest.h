#pragma once

#include "framework/config/ContentEnums.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellQuestSlot;
class ScrollView;
class Toggle;

/// The daily, repeat and achievement quests, and the badges that tell of a reward waiting among them.
class PopupQuest : public Zun::UIBase {
public:
    /// At each game load: the badges follow the quests of that game, whether or not the popup is ever opened.
    void Init();
    /// Opens on the tab that was last shown.
    void Show() override { GetQuestInfo(_type); }

protected:
    void OnCreate() override;

private:
    void SetUpCell(CellQuestSlot& cell);
    void GetQuestInfo(Config::QUEST type);
    void CallbackQuestInfo(Config::QUEST type);
    /// Takes back a tap on a tab whose quests never came.
    void DrawTabs();
    void DrawInfo();
    void DrawRedDot();
    void CallbackQuestReward(const CellQuestSlot& row);

    Ref<ScrollView> ScrollList{this, "ScrollList"};
    RefList<Toggle> Tabs{this, "Tab"};
    Zun::CellList<CellQuestSlot> _cellList{this, "CellItem", [this](CellQuestSlot& cell, int) { SetUpCell(cell); }};

    Config::QUEST _type = Config::QUEST::DAILY;
    /// The watches of the latest game load.
    Lifetime watches_;
};
