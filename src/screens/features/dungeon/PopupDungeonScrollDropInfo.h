#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellItem;

/// What the defense dungeon's bonus monster drops, with one cell for each grade of hero or gear.
class PopupDungeonScrollDropInfo : public Zun::UIBase {
public:
    void DrawInfo();

private:
    CellItem& AddCell();

    Zun::CellList<CellItem> _cellList{this, "CellItem"};
};
