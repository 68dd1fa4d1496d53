#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// Counts `count` steps of `task` towards every kind of quest.
void CountTask(Account& account, TYPE_QUEST task, int count = 1);

}  // namespace Backend
