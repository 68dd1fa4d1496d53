#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellPickupSummonList;
class Label;

/// The chance of each grade, and of each hero, in a season of the pickup summon.
class PopupPickupSummonInfo : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(int seasonIdx);

private:
    /// From the lowest grade.
    RefList<Label> TextRatings{this, "TextRating"};
    Zun::CellList<CellPickupSummonList> _cellPickupSummonItems{this, "CellPickup"};
};
