#pragma once

#include <string>

namespace Backend {

/// A player as the chat shows them to the room: from the account, never from what their peer claims.
struct Speaker {
    int userIdx = 0;
    std::string name;
    /// The place on the stage ranking; 0 when none.
    int rank = 0;
};

}  // namespace Backend
