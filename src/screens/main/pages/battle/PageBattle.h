#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"

class CellDungeonMain;

/// The battle page: a row for the arena and one for each resource dungeon.
class PageBattle : public Component {
public:
    void Init();
    /// Fetches the state of every kind, one after the other, and then draws. Does nothing while it is still at it.
    void Show();

private:
    void GetInfo();
    void Callback();
    void FinishRefresh();
    void DrawInfo();

    Zun::CellList<CellDungeonMain> _cellItemList{this, "CellDungeonMain"};
    /// The kind being fetched; NONE between refreshes.
    Config::TYPE_DUNGEON _type = Config::TYPE_DUNGEON::NONE;
};
