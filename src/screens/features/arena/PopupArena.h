#pragma once

#include "framework/screens/UIBase.h"

class CellArenaFighter;
class CellSelectLinkSlot;
class Label;
class PageLinkNew;

/// The match before an arena fight: both sides, and the player's link heroes, which can still be changed.
class PopupArena : public Zun::UIBase {
public:
    void Show() override;

protected:
    void OnCreate() override;

private:
    void SetEnemy();
    void DrawEnemySlot(int slot);
    void OnClickStartBtn();
    void OnClickRefreshBtn();

    Ref<CellArenaFighter> _enemyInfoObj{this, "EnemyInfo"};
    Ref<CellArenaFighter> _myInfoObj{this, "UserInfo"};
    RefList<CellSelectLinkSlot> _enemyLinkSlots{this, "PvPEnemyTap/CellSelectLinkSlot_{}"};
    Ref<Button> StartButton{this, "StartButton"};
    Ref<Button> RefreshButton{this, "RefreshButton"};
    Ref<Label> _refreshPriceText{this, "RefreshButton/TextPrice"};
    PageLinkNew* _pageLinkNew = nullptr;
};
