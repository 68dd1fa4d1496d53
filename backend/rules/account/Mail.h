#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// Puts a post in the player's mailbox, unless `contents` is empty. `title` is a text key.
void SendPost(Call& call, std::string title, Stacks contents);

}  // namespace Backend
