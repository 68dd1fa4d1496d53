/*
 * Writes both values in the notation of the buff and hides the next one at the cap, so what is
 * passed as nextValue does not matter there.
 */
#include "screens/main/pages/equipment/CellLevelUpInfo.h"

#include "engine/text/Label.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(CellLevelUpInfo);

void CellLevelUpInfo::DrawInfo(Config::TYPE_BUFF buff, bool isMax, std::string_view strName, float value,
                               float nextValue) {
    TextName->SetText(strName);
    TextValue->SetText(UtilityUI::AddPercent(buff, value));
    TextNextValue->SetText(UtilityUI::AddPercent(buff, nextValue));
    ShowNextStat(!isMax);
}
