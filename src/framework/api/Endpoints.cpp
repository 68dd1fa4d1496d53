/*
 * Finds an endpoint at run time by scanning the table for its path's last segment.
 */
#include "framework/api/Endpoints.h"

#include <algorithm>

namespace Api {

const Endpoint* Find(std::string_view name) {
    const auto found = std::ranges::find(kEndpoints, name, &Endpoint::Name);
    return found == std::end(kEndpoints) ? nullptr : &*found;
}

}  // namespace Api
