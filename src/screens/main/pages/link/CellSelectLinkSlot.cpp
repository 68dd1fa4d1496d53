/*
 * Draws a slot's hero card and, over it, the skill that the owner's card record names.
 */
#include "screens/main/pages/link/CellSelectLinkSlot.h"

#include "player/records/PlayerBuild.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "screens/main/pages/link/CellCharacterCard.h"

REGISTER_COMPONENT(CellSelectLinkSlot);

void CellSelectLinkSlot::DrawInfo(int cardIdx, Game::Model::PlayerBuild& owner) {
    CellCharacterSkill->SetActive(false);
    if (cardIdx == 0) return;
    CellCard->DrawInfo(cardIdx);

    // The record counts skill slots from 1: 3 means slot 2, and 0 becomes -1, which leaves the
    // skill hidden.
    const int skillSlot = owner.GetUserCard(cardIdx)->SkillLinkSlot - 1;
    if (skillSlot < 0 || skillSlot >= Config::SKILL_COUNT) return;
    CellCharacterSkill->DrawInfo(cardIdx, CellCard->DataCharacter.GetSkillIdx(skillSlot), skillSlot);
    // The skill cell knows only the player's own levels.
    CellCharacterSkill->ShowLv(false);
    CellCharacterSkill->SetActive(true);
}
