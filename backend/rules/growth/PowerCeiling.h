#pragma once

#include <cstdint>

#include "backend/store/Records.h"

namespace Backend {

/// The most combat power that the game can work out for `build`: its stats with every buff that its records could
/// give at one time, from the gear worn, the souls, the hero's skills, the link heroes of any preset, the options of
/// any tier preset and the passives of any preset. The game never reports more from a fair build.
std::uint64_t HighestPower(const Build& build);

}  // namespace Backend
