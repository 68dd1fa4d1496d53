#pragma once

#include <string>
#include <vector>

#include "server/ReplyCallback.h"

/// One request of the account load, with the label that the title page shows while it is under way.
struct AccountLoadStep {
    std::string label;
    std::function<void(const ReplyCallback&)> send;
};

/// The requests that fill the player data, each to be sent from the reply of the one before.
std::vector<AccountLoadStep> AccountLoadSteps();
