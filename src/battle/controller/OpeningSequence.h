#pragma once

#include "engine/reactive/Subscription.h"

/// The popups that greet the player after a sign-in and after each daily reset. Clearing the game ends it.
namespace OpeningSequence {

/// Goes through attendance, time away, the notice, ranking rewards and timed offers, one at a time, and then starts
/// the tutorial. A request that fails only skips its step.
void SettingOpeningPopupSequence();

// Two of its steps, which also run by themselves.
void SendOfflineInfo(const Action& done = [] {});
void SendNoticeInfo(const Action& done = [] {});

}  // namespace OpeningSequence
