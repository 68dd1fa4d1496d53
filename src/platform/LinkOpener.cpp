/*
 * Checks a link's scheme and characters before handing it to `launch`.
 */
#include "platform/LinkOpener.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://"};

bool IsAllowed(std::string_view link) {
    // Unsigned, because where char is signed the bytes of non-ASCII letters are negative and would
    // count as control characters.
    const auto isSpaceOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    const auto isItsScheme = [link](std::string_view scheme) { return link.starts_with(scheme); };
    return std::any_of(std::begin(kSchemes), std::end(kSchemes), isItsScheme) &&
           std::none_of(link.begin(), link.end(), isSpaceOrControl);
}

}  // namespace

LinkOpener& LinkOpener::Current() {
    return Scene::Current().Service<LinkOpener>();
}

bool LinkOpener::Open(const std::string& link) const {
    if (!IsAllowed(link)) {
        Log::Warning("Refused to open the link \"{}\"", link);
        return false;
    }
    // A link that passes counts as opened even when no `launch` is set.
    if (launch) launch(link);
    return true;
}
