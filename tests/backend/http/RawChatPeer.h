#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SocketIoPacket.h"
#include "support/HttpConnection.h"

/// A chat peer that speaks the frames of the protocol itself, so that it can leave out what a client would do.
inline constexpr std::string_view kWebSocketUpgrade =
    "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n";

class RawChatPeer {
public:
    explicit RawChatPeer(int port) : connection_(port, std::chrono::seconds(5)) {
        const std::string target = fmt::format("{}?EIO=4&transport=websocket", SocketIo::kPath);
        open_ = connection_.Request("GET", target, "", kWebSocketUpgrade).status == 101 && Next().has_value();
    }

    /// Whether the server took the upgrade and sent its handshake.
    bool Open() const { return open_; }

    /// Sends a connect packet with this auth object, and returns the packet that answers it, past any ping.
    std::optional<SocketIo::Packet> SignIn(const Value& credentials) {
        Send(SocketIo::Packet{SocketIo::Kind::Connect, credentials}.Encode());
        std::optional<SocketIo::Packet> answer = Next();
        while (answer && answer->kind == SocketIo::Kind::Ping) answer = Next();
        return answer;
    }
    std::optional<SocketIo::Packet> SignIn(int userIdx, int token) {
        return SignIn({{"UserIDX", userIdx}, {"Token", token}});
    }

    /// Whether a connect packet with this auth object signs the peer in.
    bool Admits(const Value& credentials) {
        const auto answer = SignIn(credentials);
        return answer && answer->kind == SocketIo::Kind::Connect;
    }
    bool Admits(int userIdx, int token) { return Admits({{"UserIDX", userIdx}, {"Token", token}}); }

    /// A text frame of up to 64 KiB, masked as a client's must be, by a mask of zeros.
    void Send(std::string_view text) {
        constexpr std::size_t kLongerLength = 126;
        std::string head = "\x81";
        if (text.size() < kLongerLength) {
            head += static_cast<char>(0x80 | text.size());
        } else {
            head += static_cast<char>(0x80 | kLongerLength);
            head += static_cast<char>(text.size() >> 8);
            head += static_cast<char>(text.size() & 0xFF);
        }
        connection_.Send(fmt::format("{}{}{}", head, std::string(4, '\0'), text));
    }

    /// The next packet that the server sends; none once it has closed the connection.
    std::optional<SocketIo::Packet> Next() {
        const std::string head = connection_.Receive(2);
        if (head.size() < 2) return std::nullopt;
        std::size_t length = static_cast<unsigned char>(head[1]);
        if (length == 126) {
            const std::string extended = connection_.Receive(2);
            length = static_cast<unsigned char>(extended[0]) << 8 | static_cast<unsigned char>(extended[1]);
        }
        const std::string text = connection_.Receive(length);
        if (text.size() < length) return std::nullopt;
        return SocketIo::Packet::Decode(text);
    }

private:
    HttpConnection connection_;
    bool open_ = false;
};
