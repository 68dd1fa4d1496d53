#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellStat;

/// The final value of each of the main hero's stats, as they are when it opens.
class PopupCharacterStatInfo : public Zun::UIBase {
public:
    void Show() override;

private:
    Zun::CellList<CellStat> _listStat{this, "CellStat"};
};
