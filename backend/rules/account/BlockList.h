#pragma once

#include "backend/rules/Call.h"

namespace Backend {

/// The players that `account` has blocked in chat, as a "ChatBanList".
Value DescribeBlockList(const Account& account);

}  // namespace Backend
