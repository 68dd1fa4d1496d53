#pragma once

#include "framework/config/ResultCodes.h"

namespace Backend {

using Result = RESULT_TYPE;

/// Ends a request with `result`. Nothing that the request changed is kept.
struct Refusal {
    Result result;
};

inline void Require(bool condition, Result otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// What a lookup found.
template <class T>
T& Require(T* found, Result otherwise) {
    if (!found) throw Refusal{otherwise};
    return *found;
}

/// The entry of `key` in a map.
template <class Map>
auto& RequireIn(Map& map, const typename Map::key_type& key, Result otherwise) {
    const auto found = map.find(key);
    Require(found != map.end(), otherwise);
    return found->second;
}

}  // namespace Backend
