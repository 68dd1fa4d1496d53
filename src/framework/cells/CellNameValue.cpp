/*
 * Writes two given texts, unformatted, into the labels of a name-value cell.
 */
#include "framework/cells/CellNameValue.h"

#include "engine/text/Label.h"

REGISTER_COMPONENT(CellNameValue);

void CellNameValue::DrawInfo(std::string_view strName, std::string_view strValue) {
    TextName->SetText(strName);
    TextValue->SetText(strValue);
}
