#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellZunGame;

namespace Zun {
struct InsideMarketingData;
}

/// Lists our other games. A tap opens a game's page and, the first time, claims a reward.
class PopupZunGames : public Zun::UIBase {
public:
    void Show() override { GetInfo(); }

private:
    void GetInfo();
    void DrawInfo();
    void SetUpCell(CellZunGame& cell, int position);
    void OnClickCell(const CellZunGame& cell, const Zun::InsideMarketingData& row);

    Zun::CellList<CellZunGame> cellItems{this, "CellItem",
                                         [this](CellZunGame& cell, int position) { SetUpCell(cell, position); }};
};
