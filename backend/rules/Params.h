#pragma once

#include <limits>

#include "engine/core/Value.h"

namespace Api {
struct Endpoint;
}

namespace Backend {

/// The values that a client sent. Reading one that is missing, mistyped or out of range refuses the request.
/// With an endpoint, reading a key that its description lacks is a fault of the server.
class Params {
public:
    explicit Params(const Value& map, const Api::Endpoint* endpoint = nullptr) : map_(map), endpoint_(endpoint) {}

    /// From `min` to `max`, both included.
    int Int(std::string_view key, int min = 0, int max = std::numeric_limits<int>::max()) const;
    template <class Kind>
    Kind Enum(std::string_view key, Kind first, Kind last) const {
        return static_cast<Kind>(Int(key, static_cast<int>(first), static_cast<int>(last)));
    }
    std::uint64_t Amount(std::string_view key) const;
    bool Flag(std::string_view key) const;
    const std::string& Text(std::string_view key) const;
    const Value::Array& List(std::string_view key) const;

private:
    const Value& Get(std::string_view key, bool (Value::*isExpectedKind)() const) const;

    const Value& map_;
    const Api::Endpoint* endpoint_;
};

}  // namespace Backend
