/*
 * Fills one row with a skill value's name, its present amount and its next amount, and hides the
 * arrow and the next amount together when the latter is empty.
 */
#include "screens/main/hud/cells/CellSkillOption.h"

#include "engine/text/Label.h"

REGISTER_COMPONENT(CellSkillOption);

void CellSkillOption::DrawInfo(const std::string& optionName, const std::string& optionValue,
                               const std::string& optionNextValue) {
    TextOptionName->SetText(optionName);
    TextOptionValue->SetText(optionValue);
    TextOptionNextValue->SetText(optionNextValue);
    ShowNextValue(!optionNextValue.empty());
}

void CellSkillOption::ShowNextValue(bool show) {
    ImgArrow->SetActive(show);
    TextOptionNextValue->SetActive(show);
}
