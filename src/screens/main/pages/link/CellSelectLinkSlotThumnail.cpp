/*
 * Draws the hero card of a link slot and switches the mark that shows it as chosen.
 */
#include "screens/main/pages/link/CellSelectLinkSlotThumnail.h"

#include "engine/ui/Control.h"
#include "screens/main/pages/link/CellCharacterCard.h"

REGISTER_COMPONENT(CellSelectLinkSlotThumnail);

void CellSelectLinkSlotThumnail::DrawInfo(int cardIdx) {
    CellCard->DrawInfo(cardIdx);
}

void CellSelectLinkSlotThumnail::ShowChoice(bool isShow) {
    ImgChoice->SetActive(isShow);
}

bool CellSelectLinkSlotThumnail::IsChoice() const {
    // Also false while a parent of the mark is inactive, even if the slot was chosen.
    return ImgChoice->ActiveInHierarchy();
}

void CellSelectLinkSlotThumnail::ReChoiceNotAble(bool catchesTaps) {
    ImgChoice->SetHittable(catchesTaps);
}
