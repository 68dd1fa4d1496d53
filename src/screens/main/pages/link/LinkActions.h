#pragma once

#include "engine/reactive/Subscription.h"

/// The changes that the player makes to link heroes: each is asked of the server and then carried into the battle.
///
/// Requests wait behind the loading overlay. `onAnswered` runs after any reply, once an accepted change has reached the
/// battle.
namespace LinkActions {

/// While the link heroes hold the field, the line-up that fights cannot change.
bool IsBurstRunning();

/// These two change the preset being edited.
void Mount(Owner owner, int characterIdx, int linkSlot, Action onAnswered);
void Unmount(Owner owner, int characterIdx, int linkSlot, Action onAnswered);
void LevelUpSkill(Owner owner, int characterIdx, int skillSlot, Action onAnswered);
void ChooseLinkSkill(Owner owner, int characterIdx, int skillSlot, Action onAnswered);

/// Makes the preset being edited the one that fights, with a fresh unit in every filled slot.
void ApplyEditedPreset();

}  // namespace LinkActions
