/*
 * Reads a client's values by key: each typed reader goes through Get for presence and kind, and
 * those with a range or size limit then check it.
 */
#include "backend/rules/Params.h"

#include "backend/rules/Refusal.h"
#include "engine/core/Log.h"
#include "framework/api/Endpoints.h"

namespace Backend {
namespace {

constexpr std::size_t kMaxTextBytes = 4096;

}  // namespace

int Params::Int(std::string_view key, int min, int max) const {
    const Value& number = Get(key, &Value::IsInteger);
    // Compared as doubles, so that a number beyond 32 bits is refused before AsInt narrows it.
    Require(number.AsDouble() >= min && number.AsDouble() <= max, Result::FAILE);
    return number.AsInt();
}

std::uint64_t Params::Amount(std::string_view key) const {
    const Value& number = Get(key, &Value::IsInteger);
    Require(number.AsDouble() >= 0, Result::FAILE);
    return number.AsUInt64();
}

bool Params::Flag(std::string_view key) const {
    return Get(key, &Value::IsBool).AsBool();
}

const std::string& Params::Text(std::string_view key) const {
    const std::string& text = Get(key, &Value::IsString).AsString();
    Require(text.size() <= kMaxTextBytes, Result::FAILE);
    return text;
}

const Value::Array& Params::List(std::string_view key) const {
    return Get(key, &Value::IsArray).Items();
}

const Value& Params::Get(std::string_view key, bool (Value::*isExpectedKind)() const) const {
    // Comes before the lookup, so a key that the endpoint's description lacks fails even when the
    // client did send it. A missing or mistyped value is the client's doing and throws a Refusal
    // instead.
    if (endpoint_ && !endpoint_->Sends(key))
        Fail("{} reads \"{}\", which the game does not send", endpoint_->path, key);
    const Value& value = Require(map_.Find(key), Result::FAILE);
    Require((value.*isExpectedKind)(), Result::FAILE);
    return value;
}

}  // namespace Backend
