/*
 * Remembers which kind and level are on display, so that the arrows can move on from there without
 * the caller.
 */
#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellNameValue;
class Label;

/// The chance of each grade in an equipment summon, level by level.
class PopupProbabilityLevel : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(Config::SHOP_SUMMON type, int level);

protected:
    void OnCreate() override;

private:
    void DrawInfo();
    void DrawArrow();

    Zun::CellList<CellNameValue> _cellList{this, "CellItem"};
    Ref<Label> TextInfo{this, "TextInfo"};
    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Button> BtnArrowLeft{this, "BtnArrowLeft"};
    Ref<Button> BtnArrowRight{this, "BtnArrowRight"};
    Ref<Label> TextSummonStepInfo{this, "TextSummonStepInfo"};
    // Set by Show before anything is drawn. NONE is a placeholder until then, and DrawInfo and
    // DrawArrow both rely on a real kind being here.
    Config::SHOP_SUMMON _type = Config::SHOP_SUMMON::NONE;
    int _level = 1;
};
