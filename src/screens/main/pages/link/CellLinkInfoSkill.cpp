/*
 * Passes a hero's skill and its slot on to the nested skill cell.
 */
#include "screens/main/pages/link/CellLinkInfoSkill.h"

#include "screens/main/hud/cells/CellSkill.h"

REGISTER_COMPONENT(CellLinkInfoSkill);

void CellLinkInfoSkill::DrawInfo(int cardIdx, int skillIdx, int skillSlot) {
    CellCharacterSkill->DrawInfo(cardIdx, skillIdx, skillSlot);
}
