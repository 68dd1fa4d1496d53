// The two encodings of `Value`, which carry the server's replies, the tables and everything saved.

#include <cmath>

#include "engine/core/Value.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Seeds.h"

namespace {

/// Whether decoding what this encodes must give it back: a NaN equals nothing, so it is only held to encoding alike.
bool RoundTrips(const Value& value) {
    if (value.IsNumber() && !value.IsInteger()) return !std::isnan(value.AsDouble());
    if (value.IsArray()) return std::all_of(value.Items().begin(), value.Items().end(), RoundTrips);
    if (!value.IsMap()) return true;
    return std::all_of(value.Members().begin(), value.Members().end(),
                       [](const Value::Member& member) { return RoundTrips(member.value); });
}

/// What decodes must encode, decode again to the same value, and encode alike the second time.
template <class Decode, class Encode>
void CheckRoundTrip(std::string_view bytes, Decode decode, Encode encode) {
    const std::optional<Value> value = Decoded([&] { return decode(bytes); });
    if (!value) return;
    const std::string encoded = encode(*value);
    const std::optional<Value> again = Decoded([&] { return decode(encoded); });
    if (!again) FuzzFail("What decoded does not decode once encoded: {}", Fuzz::Quote(encoded));
    if (RoundTrips(*value) && !(*again == *value)) FuzzFail("Decodes to another value once encoded");
    if (encode(*again) != encoded) FuzzFail("Encodes differently the second time");
}

void FuzzMessagePack(std::string_view bytes) {
    CheckRoundTrip(bytes, Value::FromMessagePack, [](const Value& value) { return value.ToMessagePack(); });
}

void FuzzJson(std::string_view text) {
    CheckRoundTrip(text, Value::FromJson, [](const Value& value) { return value.ToJson(); });
}

std::vector<std::string> MessagePackSeeds() {
    std::vector<std::string> seeds;
    for (const Value& value : Seeds::Values()) seeds.push_back(value.ToMessagePack());
    return seeds;
}

std::vector<std::string> JsonSeeds() {
    std::vector<std::string> seeds;
    for (const Value& value : Seeds::Values()) seeds.push_back(value.ToJson(seeds.size() % 2 ? 2 : -1));
    return seeds;
}

}  // namespace

FUZZ_TARGET(message_pack, {.run = FuzzMessagePack,
                           .seeds = MessagePackSeeds,
                           .words = {"\xdc\xff\xff", "\xde\x00\x01", "\xcb", "\xd9\x08", "\xc4\x02"}});
FUZZ_TARGET(json, {.run = FuzzJson, .seeds = JsonSeeds, .words = {"\\u", "\\ud800", "1e999", "-0", "[[[[", "{\"a\":"}});
