/*
 * Shows one level's reward as locked, ready or taken, and hands its row to the callback when
 * tapped.
 */
#include "screens/shop/summon/CellSummonLvReward.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/cells/CellItem.h"

REGISTER_COMPONENT(CellSummonLvReward);

void CellSummonLvReward::OnCreate() {
    BtnActive->OnClick(this, [this] { _callback(_summonLevelData); });
}

void CellSummonLvReward::DrawInfo(const Zun::SummonLevelData& row, bool reached, bool taken) {
    // Keeps a copy for the tap, which comes long after the caller's reference was passed.
    _summonLevelData = row;
    for (Label* label : {TextLevel.Get(), TextLevelInActive.Get()}) label->SetText(Format("LV.{0}", row.level));
    TextLevel->SetActive(reached);
    TextLevelInActive->SetActive(!reached);
    Preview->InitDraw();
    Preview->DrawInfo(static_cast<Config::TYPE_ITEM>(row.GetRewardType(0)), row.GetRewardIdx(0), row.GetRewardCount(0));
    // Taken wins over reached: a taken level hides the button, whatever its state, and shows the
    // completion mark instead.
    BtnActive->SetInteractable(reached);
    BtnActive->SetActive(!taken);
    ObjComplete->SetActive(taken);
}
