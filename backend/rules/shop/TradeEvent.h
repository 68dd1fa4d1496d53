#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// Whether `stack` is spent on a board of the trade event. Monsters drop those items only while it runs.
bool IsTradeItem(const Stack& stack);

}  // namespace Backend
