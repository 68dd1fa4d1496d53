/*
 * Fills one localized text with the figures of the tier table each time the popup is shown.
 */
#include "screens/features/passive/PopupPassiveSkillArousalInfo.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "screens/features/passive/PassiveTiers.h"
#include "tables/rows/GrowthTables.h"

REGISTER_SCREEN(PopupPassiveSkillArousalInfo, "UI/Popup/PopupPassiveSkillArousalInfo");

void PopupPassiveSkillArousalInfo::Show() {
    const auto& tiers = Zun::GetTable<Zun::Arousal_Passive_Prop>();
    std::vector<FormatArgument> figures;
    for (int tier = 1; tier <= PassiveTiers::kCount; ++tier) figures.emplace_back(tiers.GetData(tier).value);
    // The text addresses its arguments by position: with four tiers, 0 to 3 are the values and 4
    // to 7 the chances, so the two loops must stay apart and in this order.
    for (int tier = 1; tier <= PassiveTiers::kCount; ++tier) figures.emplace_back(tiers.GetData(tier).prop);
    Desc->SetText(FormatList(Zun::GetString("passive_skill_arousal_info_1"), figures));
}
