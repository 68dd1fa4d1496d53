/*
 * Lists what a re-roll can give, from the AdvancementOptionProb table. DrawInfo cuts the table
 * into runs of rows with the same buff; AddOption turns each run into a summary line and a detail
 * cell, and DrawChances fills in the chance of each strength. Everything is drawn on Show, and the
 * two detail buttons merely switch the details on and off.
 */
#include "screens/features/tier/PopupTierOptionInfo.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "screens/features/tier/CellTierStat.h"
#include "screens/features/tier/TierLook.h"
#include "tables/Tables.h"
#include "tables/rows/GrowthTables.h"

REGISTER_SCREEN(PopupTierOptionInfo, "UI/Popup/PopupTierOptionInfo");

using Row = Zun::AdvancementOptionProbData;

namespace {

constexpr int kStrengthCount = Config::ToInt(Config::TIER_OPTION_ADVANCEMENT::TIER_6);

const std::vector<Row>& Rows() {
    return Zun::GetTable<Zun::AdvancementOptionProb>().DataList();
}

bool HasKnownStrength(const Row& row) {
    return row.tier >= 1 && row.tier <= kStrengthCount;
}

}  // namespace

void PopupTierOptionInfo::OnCreate() {
    UIBase::OnCreate();
    BtnDetail->OnClick(this, [this] { ShowDetail(true); });
    BtnDetailClose->OnClick(this, [this] { ShowDetail(false); });
}

void PopupTierOptionInfo::Show() {
    DrawInfo();
    ShowDetail(false);
}

void PopupTierOptionInfo::ShowDetail(bool isDetail) {
    BtnDetail->SetActive(!isDetail);
    BtnDetailClose->SetActive(isDetail);
    ObjTierInfoDetails->SetActive(isDetail);
}

void PopupTierOptionInfo::DrawInfo() {
    // Emptied first, because AddOption appends a cell and also uses the cell count as its line
    // number.
    details_.Resize(0);
    for (auto first = Rows().begin(); first != Rows().end();) {
        // Only neighbouring rows are grouped: buffs 4, 4, 7 give two options, while 4, 7, 4 would
        // give three. The table has to keep the rows of an option together.
        const auto end = std::find_if(first, Rows().end(), [&](auto& row) { return row.buff_idx != first->buff_idx; });
        AddOption({first, end});
        first = end;
    }
    DrawChances();
}

void PopupTierOptionInfo::AddOption(std::span<const Row> rows) {
    const auto buff = static_cast<Config::TYPE_BUFF>(rows.front().buff_idx);
    const auto amount = [buff](float value) { return UtilityUI::AddPercent(buff, value); };
    const std::string name = TierLook::OptionName(buff);
    // Options beyond the last summary label still get their detail cell below.
    if (const int line = details_.Count(); line < _listText.Count()) {
        // The whole range runs from the first row's minimum to the last row's maximum, which holds
        // only while the rows go from weakest to strongest.
        _listText[line]->SetText(Format("{0} : {1} ~ {2}", name, amount(rows.front().min), amount(rows.back().max)));
        _listText[line]->SetActive(true);
    }

    // Two places for each strength, minimum then maximum: strength 3 fills places 4 and 5. A
    // strength that the option lacks keeps its empty texts, so the later ones do not shift.
    std::vector<FormatArgument> bounds(2 * kStrengthCount, "");
    for (const Row& row : rows) {
        if (!HasKnownStrength(row)) continue;
        bounds[2 * (row.tier - 1)] = amount(row.min);
        bounds[2 * (row.tier - 1) + 1] = amount(row.max);
    }
    details_.Add().DrawInfo(name, FormatList(Zun::GetString("common_adva_option_prop_value"), bounds));
}

void PopupTierOptionInfo::DrawChances() {
    std::vector<FormatArgument> chances(kStrengthCount, 0);
    // The chance is shown by strength, not by option: rows of the same strength share a place and
    // the last one stands. A strength without rows stays at 0.
    for (const Row& row : Rows())
        if (HasKnownStrength(row)) chances[row.tier - 1] = Zun::Utility::PercentValue(row.prob);
    TextColorProb->SetText(FormatList(Zun::GetString("common_adva_option_prop_desc"), chances));
}
