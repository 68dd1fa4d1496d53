/*
 * Lists how likely each step of gear is in one stage. DrawInfo stores the floor and stage, redraws
 * the texts and hands the row's drop group to DrawChances, which sums the matching drops. The
 * arrows call DrawInfo again with the neighbouring stage, so the floor stays as the caller gave
 * it.
 */
#include "screens/features/dungeon/PopupDungeonProbabilityLevel.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "tables/Tables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/StageTables.h"

REGISTER_SCREEN(PopupDungeonProbabilityLevel, "UI/Popup/PopupDungeonProbabilityLevel");

using Zun::GetString;

void PopupDungeonProbabilityLevel::OnCreate() {
    UIBase::OnCreate();
    BtnLeftArrow->OnClick(this, [this] { OnClickArrow(/*isRight=*/false); });
    BtnRightArrow->OnClick(this, [this] { OnClickArrow(/*isRight=*/true); });
}

void PopupDungeonProbabilityLevel::DrawInfo(int floor, int stage) {
    _floor = floor;
    _stage = stage;
    const Zun::DungeonData row = Zun::GetTable<Zun::Dungeon>().GetData({floor, stage});
    TextTitle->SetText(Format(GetString("str_dprob_info"), floor));
    TextFloor->SetText(Format(GetString("common_adventure_floor"), floor));
    TextStage->SetText(Format(GetString("common_adventure_floor1"), stage));
    TextDropQuantity->SetText(Format(GetString("str_drop_quantity"), row.d_cnt1));
    TextGrade->SetColor(Config::GetColor(Format("GetGrade_{0}", floor)));
    TextGrade->SetText(GetString(Format("common_grade{0}", floor)));
    DrawChances(row.d_idx1);
    // Each arrow is hidden at its end of the range, so stage 1 shows only the right one and stage
    // 5 only the left one.
    ShowArrow(/*isRight=*/false, stage != MIN_STAGE);
    ShowArrow(/*isRight=*/true, stage != MAX_STAGE);
}

void PopupDungeonProbabilityLevel::DrawChances(int dropGroup) {
    // Each step scans the whole drop table. Two drops of the group whose indices end in 2, with
    // i_prob 300 and 200, give step 2 a chance of 500 basis points. An index ending in 0 or in 5
    // to 9 counts towards no step.
    for (int step = 1; step <= MAX_STEP; ++step) {
        int chance = 0;
        // The last digit of a piece of gear is its step.
        for (const Zun::ItemRandomData& drop : Zun::GetTable<Zun::ItemRandom>().DataList())
            if (drop.group == dropGroup && drop.i_idx % 10 == step) chance += drop.i_prob;
        TextSteps[step - 1]->SetText(GetString(Format("str_equip_{0}step", step)));
        TextProbs[step - 1]->SetText(UtilityUI::GetPercentAsFloatingPoint(Zun::Utility::FromBasisPoint(chance)));
    }
}

void PopupDungeonProbabilityLevel::OnClickArrow(bool isRight) {
    // The clamp keeps the lookup in DrawInfo within the stages: a step right from 5 gives 6, which
    // becomes 5 again.
    DrawInfo(_floor, std::clamp(_stage + (isRight ? 1 : -1), MIN_STAGE, MAX_STAGE));
}

void PopupDungeonProbabilityLevel::ShowArrow(bool isRight, bool isShow) {
    (isRight ? BtnRightArrow : BtnLeftArrow)->SetActive(isShow);
}
