/*
 * Draws a summon record's level and its progress to the next, measured against the `exp` of the
 * table row for that level and kind.
 */
#include "screens/shop/summon/SummonLevelBar.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "screens/shop/summon/SummonRules.h"
#include "tables/rows/SummonTables.h"

REGISTER_COMPONENT(SummonLevelBar);

void SummonLevelBar::DrawInfo(const UserShopSummonData& record) {
    const int needed = Zun::GetTable<Zun::SummonLevel>().GetData({record.Level, Config::ToInt(record.TypeSummon)}).exp;
    SetActive(SummonRules::HasLevel(record.TypeSummon));
    TextLevel->SetText(FormatValue(record.Level));
    // A row that needs nothing shows a full bar and avoids a division by zero; 30 of 120 gives
    // 0.25.
    BarExp->SetValue(needed == 0 ? 1 : static_cast<float>(record.Exp) / static_cast<float>(needed));
    TextExp->SetText(Format("{0} / {1}", record.Exp, needed));
}
