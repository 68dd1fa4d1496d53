/*
 * Goes through the pickup table once, adding a cell for each row of the season and summing the
 * chances by grade, then writes the sums to the rating labels.
 */
#include "screens/shop/odds/PopupPickupSummonInfo.h"

#include "engine/text/Label.h"
#include "screens/shop/odds/CellPickupSummonList.h"
#include "screens/shop/odds/Odds.h"
#include "tables/rows/SummonTables.h"

REGISTER_SCREEN(PopupPickupSummonInfo, "UI/Popup/PopupPickupSummonInfo");

namespace {

constexpr int kCardsPerGrade = 10000;

}  // namespace

void PopupPickupSummonInfo::Show(int seasonIdx) {
    std::map<int, int> chanceByGrade;
    _cellPickupSummonItems.Resize(0);
    for (const Zun::PickupEventData& row : Zun::GetTable<Zun::PickupEvent>().DataList()) {
        if (row.season_idx != seasonIdx) continue;
        // Integer division yields the grade: index 20013 gives 2.
        chanceByGrade[row.i_idx / kCardsPerGrade] += row.i_prob;
        _cellPickupSummonItems.Add().DrawInfo(row);
    }
    // Label 0 shows grade 1. Reading a grade without rows creates a zero entry, so its label shows
    // a zero chance.
    for (int i = 0; i < TextRatings.Count(); ++i) TextRatings[i]->SetText(Odds::Percent(chanceByGrade[i + 1]));
}
