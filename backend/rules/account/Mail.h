#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// Puts a post in the player's mailbox, unless `contents` is empty. `title` is a text key.
void SendPost(Call& call, std::string title, Stacks contents);

// A level gift box waits here until the hero's level opens it, so that the mailbox never shows one that cannot be
// opened yet.

/// Hands over the gift boxes that the hero's level has opened; the reply carries their totals.
void DeliverGiftBoxes(Call& call);
/// The same, without a word in the reply, and keeps back any box that the level does not open: for the start of a
/// request, whatever brought the box or changed the level.
void SortGiftBoxes(Account& account);

}  // namespace Backend
