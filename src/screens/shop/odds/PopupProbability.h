#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellNameValue;
class Label;

/// The chance of each grade in the hero summon.
class PopupProbability : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(Config::SHOP_SUMMON type);

private:
    Zun::CellList<CellNameValue> _cellList{this, "CellItem"};
    Ref<Label> TextInfo{this, "TextInfo"};
};
