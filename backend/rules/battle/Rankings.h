#pragma once

#include "backend/rules/Call.h"

namespace Backend {

struct Placing {
    /// Its rank is 0 when the player is not on the board.
    Standing standing;
    int boardSize = 0;
};

/// Where the caller stands on `board` among the other players and the rivals as they are at `moment`. The seasonal
/// boards are those of the season that the caller's account is in.
Placing FindPlacing(const Call& call, Config::TYPE_RANKING board, Moment moment);

}  // namespace Backend
