#pragma once

#include "backend/rules/Draws.h"

namespace Backend {

std::uint64_t Held(const Account& account, TYPE_ITEM type, int index);

/// Credits `rewards`, drawing the random ones. Buffs start and packages take effect at once.
void Give(Call& call, const Stacks& rewards);

/// Takes `price`, or refuses the request with the result that names what is lacking.
void Spend(Call& call, const Stack& price);

}  // namespace Backend
