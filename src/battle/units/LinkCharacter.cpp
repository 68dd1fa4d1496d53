/*
 * Binds a link hero to the player's main hero and takes the skill it casts from the player's link
 * slots.
 */
#include "battle/units/LinkCharacter.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "framework/GameRoot.h"
#include "player/store/PlayerLinks.h"

void LinkCharacter::SyncLinkSkill() {
    const PlayerLinks& user = UserData<PlayerLinks>();
    for (int slot = 0; slot < HeroCharacter::kLinkSlotCount; ++slot) {
        if (user.LinkSlot[slot].Get() != Idx) continue;
        // Saved skills count from 1: 2 becomes index 1, and 0 becomes -1, with which `CanTakeTurn`
        // refuses.
        LinkSkillSlot = user.LinkSlotSkill[slot].Get() - 1;
        return;
    }
}

void LinkCharacter::SkillLevelUpgrade() {
    // Recounts the buffs first, because the sync copies the hero's stats.
    SettingBuff(true);
    SyncMasterData(true);
}

HeroCharacter* LinkCharacter::FindHero(Config::TYPE_UNIT) const {
    return InGameController::Hero();
}
