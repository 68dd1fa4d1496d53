/*
 * Sends link changes to the server and, once they are accepted, brings the player's data and the
 * units in battle into line. Each request goes through Await, which runs the change's own battle
 * step first, then the combat power, then the caller's `onAnswered`. Mounting touches the battle
 * only when the edited preset is the one that fights, whereas skill changes reach the hero's unit
 * whenever it is there.
 */
#include "screens/main/pages/link/LinkActions.h"

#include "battle/controller/InGameController.h"
#include "battle/units/LinkCharacter.h"
#include "battle/units/MainCharacter.h"
#include "framework/GameRoot.h"
#include "framework/sound/SoundPlayer.h"
#include "player/store/PlayerArousal.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerLinks.h"
#include "player/store/PlayerQuests.h"
#include "screens/main/pages/link/LinkRules.h"
#include "server/requests/EquipmentRequests.h"
#include "server/requests/SkillRequests.h"

namespace LinkActions {
namespace {

// Null when there is no main hero or when this hero has no unit in the field; callers then have
// nothing to update.
LinkCharacter* FindUnit(int characterIdx) {
    MainCharacter* hero = InGameController::Hero();
    if (!hero) return nullptr;
    for (const Handle<LinkCharacter>& unit : hero->ListLinkCharacter) {
        if (unit && unit->Idx == characterIdx) return unit.Get();
    }
    return nullptr;
}

/// Replaces the slot's unit with one of the hero now in that slot, if there is any.
void RebuildUnit(int linkSlot) {
    // Removal comes first so that the slot does not end up with two units. For a slot just
    // emptied, only the removal has a lasting effect.
    InGameController::Instance().RemoveLinkCharacter(linkSlot);
    InGameController::Instance().AddLinkCharacter(linkSlot);
}

/// The callback of a change that the player waits for: it runs `onAccepted` unless the server refuses.
ReplyCallback Await(Owner owner, Action onAccepted, Action onAnswered) {
    // The lambda copies both actions, because the reply comes after this call has returned.
    return ReplyCallback::Waiting(std::move(owner), [=](const Reply& reply) {
        if (reply.Succeeded()) {
            onAccepted();
            // Comes after `onAccepted`, so the power is worked out from data that already holds
            // the change.
            if (LinkRules::IsEditingAppliedPreset()) UserData<PlayerGrowth>().SetCombatPower();
        }
        onAnswered();
    });
}

void ChangeSlot(Owner owner, Config::LINK_MOUNT change, int characterIdx, int linkSlot, Action onAnswered) {
    const auto reachBattle = [linkSlot] {
        // A preset that is only being edited must leave the fighting units alone;
        // ApplyEditedPreset rebuilds them later.
        if (!LinkRules::IsEditingAppliedPreset()) return;
        // The player's links are refreshed before the rebuild, since the new unit is made for the
        // hero now in the slot.
        UserData<PlayerLinks>().SetLink();
        RebuildUnit(linkSlot);
    };
    Server<EquipmentRequests>().SendSetLinkHero(change, static_cast<Config::LINK_SLOT>(linkSlot), characterIdx,
                                                Await(std::move(owner), reachBattle, std::move(onAnswered)));
}

}  // namespace

bool IsBurstRunning() {
    const MainCharacter* hero = InGameController::Hero();
    return hero && hero->IsLinkState;
}

void Mount(Owner owner, int characterIdx, int linkSlot, Action onAnswered) {
    ChangeSlot(std::move(owner), Config::LINK_MOUNT::MOUNT, characterIdx, linkSlot, std::move(onAnswered));
}

void Unmount(Owner owner, int characterIdx, int linkSlot, Action onAnswered) {
    ChangeSlot(std::move(owner), Config::LINK_MOUNT::UNMOUNT, characterIdx, linkSlot, std::move(onAnswered));
}

void LevelUpSkill(Owner owner, int characterIdx, int skillSlot, Action onAnswered) {
    const auto reachBattle = [characterIdx] {
        Zun::PlaySound("btn_level_up");
        if (LinkCharacter* unit = FindUnit(characterIdx)) unit->SkillLevelUpgrade();
        UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::SKILL_UPGRADE, 1, false);
        UserData<PlayerArousal>().BuyingStatCheckOfArousalPassiveSlot();
        UserData<PlayerArousal>().CheckArousalPassiveOpenPossibleState();
    };
    Server<SkillRequests>().SendLevelHeroSkill(characterIdx, static_cast<Config::SKILL_SLOT>(skillSlot), 1,
                                               Await(std::move(owner), reachBattle, std::move(onAnswered)));
}

void ChooseLinkSkill(Owner owner, int characterIdx, int skillSlot, Action onAnswered) {
    const auto reachBattle = [characterIdx] {
        if (LinkCharacter* unit = FindUnit(characterIdx)) unit->SyncLinkSkill();
    };
    Server<SkillRequests>().SendSetHeroSkill(characterIdx, static_cast<Config::SKILL_SLOT>(skillSlot),
                                             Await(std::move(owner), reachBattle, std::move(onAnswered)));
}

void ApplyEditedPreset() {
    // From here on the edited and the fighting preset are the same. This has to precede SetLink
    // and the rebuilds, or the units would be made for the old line-up.
    UserData<PlayerLinks>().LinkPreset = UserData<PlayerLinks>().SetLinkPreset;
    UserData<PlayerLinks>().SetLink();
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) RebuildUnit(slot);
    UserData<PlayerGrowth>().SetCombatPower();
}

}  // namespace LinkActions
