/*
 * Switches the arrow and the next value together, so neither shows alone.
 */
#include "screens/main/pages/growth/CellStatUpInfo.h"

#include "engine/text/Label.h"

REGISTER_COMPONENT(CellStatUpInfo);

void CellStatUpInfo::ShowNextStat(bool isShow) {
    ImgArrow->SetActive(isShow);
    TextNextValue->SetActive(isShow);
}
