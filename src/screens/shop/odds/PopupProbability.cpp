/*
 * Adds up the chances of single cards into one total per grade and draws those totals. The pool is
 * the one for summon level 1, whatever the player's level.
 */
#include "screens/shop/odds/PopupProbability.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "screens/shop/odds/Odds.h"
#include "screens/shop/summon/SummonRules.h"
#include "tables/rows/ItemTables.h"

REGISTER_SCREEN(PopupProbability, "UI/Popup/PopupProbability");

namespace {

/// Up to the highest grade in the pool. A card's grade is the first digit of its index.
std::vector<int> ChancesByGrade(int pool) {
    std::vector<int> chances;
    for (const Zun::ItemRandomData& row : Zun::GetTable<Zun::ItemRandom>().DataList()) {
        // An index of 30012 gives grade 3.
        const size_t grade = Zun::Utility::CalcFirstDecimalDigit(row.i_idx);
        if (row.group != pool || grade == 0) continue;
        // Grows but never shrinks, and new entries are zero. If grade 3 comes first the list
        // becomes {0, 0, chance}, which keeps each grade at its own position for DrawGrades.
        chances.resize(std::max(chances.size(), grade));
        chances[grade - 1] += row.i_prob;
    }
    return chances;
}

}  // namespace

void PopupProbability::Show(Config::SHOP_SUMMON type) {
    Odds::DrawGrades(_cellList, ChancesByGrade(Odds::PoolOf(type, 1)));
    TextInfo->SetText(Format(Zun::GetString("str_summon_prob_desc"), SummonRules::SapphireHeroName().value_or("X")));
}
