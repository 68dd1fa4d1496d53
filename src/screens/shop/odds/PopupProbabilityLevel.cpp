/*
 * Shows the grade chances of a summon kind at one level and lets the player page through the
 * levels. Show stores the kind and level, then draws the odds and the arrows. Each arrow calls
 * Show again with the neighbouring level, so paging follows the same path as opening.
 */
#include "screens/shop/odds/PopupProbabilityLevel.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "screens/shop/odds/Odds.h"
#include "screens/shop/summon/SummonRules.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SummonTables.h"

REGISTER_SCREEN(PopupProbabilityLevel, "UI/Popup/PopupProbabilityLevel");

namespace {

/// The group that holds the chances of the four steps within a grade, for every kind and level.
constexpr int kStepPool = 2;

std::string StepChance(int step) {
    return Odds::Percent(Zun::GetTable<Zun::ItemRandom>().GetData({kStepPool, step}).i_prob);
}

}  // namespace

void PopupProbabilityLevel::OnCreate() {
    UIBase::OnCreate();
    // No bounds are checked here. DrawArrow hides the arrow that would lead past the first or last
    // level.
    BtnArrowLeft->OnClick(this, [this] { Show(_type, _level - 1); });
    BtnArrowRight->OnClick(this, [this] { Show(_type, _level + 1); });
}

void PopupProbabilityLevel::Show(Config::SHOP_SUMMON type, int level) {
    _type = type;
    _level = level;
    DrawInfo();
    DrawArrow();
}

void PopupProbabilityLevel::DrawInfo() {
    TextLevel->SetText(Format("Lv.{0}", _level));
    TextInfo->SetText(SummonRules::Description(_type));

    const int pool = Odds::PoolOf(_type, _level);
    std::vector<int> chances;
    for (const Zun::ItemRandomData& row : Zun::GetTable<Zun::ItemRandom>().DataList()) {
        // Zeros are kept and the table's order is used as it stands, because DrawGrades names the
        // grades by position. The pool's rows must therefore run from the lowest grade up, one for
        // each.
        if (row.group == pool) chances.push_back(row.i_prob);
    }
    Odds::DrawGrades(_cellList, chances);
    TextSummonStepInfo->SetText(
        Format(Zun::GetString("common_summon_step_info"), StepChance(1), StepChance(2), StepChance(3), StepChance(4)));
}

void PopupProbabilityLevel::DrawArrow() {
    // With levels 1 to 10 in the table, level 10 shows only the left arrow. A kind without rows
    // leaves both limits at 1, so level 1 shows neither.
    int lowest = 1;
    int highest = 1;
    for (const Zun::SummonLevelData& row : Zun::GetTable<Zun::SummonLevel>().DataList()) {
        if (row.type != Config::ToInt(_type)) continue;
        lowest = std::min(lowest, row.level);
        highest = std::max(highest, row.level);
    }
    BtnArrowLeft->SetActive(_level > lowest);
    BtnArrowRight->SetActive(_level < highest);
}
