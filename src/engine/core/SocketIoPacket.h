#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"

/// Socket.IO protocol 5 over Engine.IO 4, as text frames on the default namespace.
namespace SocketIo {

constexpr char kPath[] = "/socket.io/";

enum class Kind { Open, Close, Ping, Pong, Connect, Disconnect, Event, ConnectError };

struct Packet {
    Kind kind;
    /// For an event, its name followed by its arguments.
    Value data;

    static Packet Event(std::string_view name, const Value::Array& arguments);
    /// None for a frame that is malformed, for another namespace, or of a kind that we have no use for.
    static std::optional<Packet> Decode(std::string_view frame);
    std::string Encode() const;

    const std::string& EventName() const { return data.At(0).AsString(); }
    /// Null when the event has no such argument.
    Value Argument(size_t index) const { return index + 1 < data.Size() ? data.At(index + 1) : Value(); }
};

}  // namespace SocketIo
