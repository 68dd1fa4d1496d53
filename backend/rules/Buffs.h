#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// What worn equipment, souls, link heroes, tier options and passives add to `buff`, up to its cap. 0.5 is half more.
float LastingBonus(const Build& build, TYPE_BUFF buff);

/// The lasting bonus plus the ad buffs, bought buffs and hot times that run now.
float CurrentBonus(const Call& call, TYPE_BUFF buff);

/// `amount` raised by the share `bonus` of itself, rounded down.
std::uint64_t WithBonus(std::uint64_t amount, float bonus);

/// Starts a buff reward, or extends the running one of the same strength.
void StartBoughtBuff(Call& call, const Stack& reward);

}  // namespace Backend
