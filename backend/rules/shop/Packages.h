#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// Records that the account now owns `package`, a Config::TYPE_PACKAGE.
void UnlockPackage(Account& account, int package);

/// The level-up package on offer or being claimed: the second follows once the first is used up.
int CurrentLevelPackage(const Account& account);

/// Opens the timed offers that come with first owning `hero`.
void MakeOffersForHero(Call& call, int hero);

}  // namespace Backend
