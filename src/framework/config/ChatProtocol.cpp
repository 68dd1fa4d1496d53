#include "framework/config/ChatProtocol.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Unicode.h"

namespace ChatProtocol {

bool IsReservedSender(std::string_view name) {
    const std::string folded = Unicode::FoldLookalikes(name);
    const std::array reserved{kBlockSender, kSystemSender};
    return std::ranges::any_of(reserved, [&](const char* sender) { return folded == Unicode::FoldLookalikes(sender); });
}

}  // namespace ChatProtocol
