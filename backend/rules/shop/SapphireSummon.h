#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// One pull of the sapphire summon of `season`, with the odds that the player is shown at this moment.
Stack PullSapphire(Call& call, int season);

}  // namespace Backend
