#pragma once

#include <string_view>

namespace GorvaneHelpers::ProfanityHelper {

/// Whether a forbidden word stands anywhere in `content`, in any letter case, even inside a longer word.
bool IsContainProfanity(std::string_view content);

}  // namespace GorvaneHelpers::ProfanityHelper
