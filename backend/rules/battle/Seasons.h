#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// If the account's defense-dungeon or arena season is over, mails its rewards and starts the present one.
void SettleSeasons(Call& call);

}  // namespace Backend
