/*
 * Shows a name and a value that its caller has already formatted.
 */
#include "screens/features/tier/CellTierStat.h"

#include "engine/text/Label.h"

REGISTER_COMPONENT(CellTierStat);

void CellTierStat::DrawInfo(const std::string& name, const std::string& value) {
    TextName->SetText(name);
    TextValue->SetText(value);
}
