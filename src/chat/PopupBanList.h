/*
 * Declares a list screen that fills its cells when shown.
 */
#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellUserBan;

/// The players whose chat is hidden.
class PopupBanList : public Zun::UIBase {
public:
    void Show() override;

private:
    void SetUpCell(CellUserBan& cell);

    Ref<Node> ObjEmpty{this, "ObjEmpty"};
    // Cells go through SetUpCell, which leads their unban event back to Show.
    Zun::CellList<CellUserBan> _cellUserBans{this, "CellUserBan", [this](CellUserBan& cell, int) { SetUpCell(cell); }};
};
