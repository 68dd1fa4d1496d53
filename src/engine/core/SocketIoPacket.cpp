#include "engine/core/SocketIoPacket.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace SocketIo {
namespace {

/// By `Kind`. A 4 is the transport's "message", and the digit after it says which.
constexpr std::array<std::string_view, 8> kPrefixes{"0", "1", "2", "3", "40", "41", "42", "44"};

std::string_view WithoutAcknowledgementId(std::string_view payload) {
    return payload.substr(std::min(payload.find_first_not_of("0123456789"), payload.size()));
}

}  // namespace

Packet Packet::Event(std::string_view name, const Value::Array& arguments) {
    Packet packet{Kind::Event, Value::List({name})};
    for (const Value& argument : arguments) packet.data.Add(argument);
    return packet;
}

std::optional<Packet> Packet::Decode(std::string_view frame) {
    const auto prefix = std::find_if(kPrefixes.begin(), kPrefixes.end(), [&](auto p) { return frame.starts_with(p); });
    if (prefix == kPrefixes.end()) return std::nullopt;

    Packet packet{static_cast<Kind>(prefix - kPrefixes.begin())};
    // Only an event may ask for an acknowledgement; any other payload that starts with a digit is a number.
    const std::string_view rest = frame.substr(prefix->size());
    const std::string_view payload = packet.kind == Kind::Event ? WithoutAcknowledgementId(rest) : rest;
    try {
        if (!payload.empty()) packet.data = Value::FromJson(payload);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const bool isNamed = packet.data.IsArray() && packet.data.Size() > 0 && packet.data.At(0).IsString();
    if (packet.kind == Kind::Event && !isNamed) return std::nullopt;
    return packet;
}

std::string Packet::Encode() const {
    return std::string(kPrefixes.at(static_cast<size_t>(kind))) + (data.IsNull() ? "" : data.ToJson());
}

}  // namespace SocketIo
