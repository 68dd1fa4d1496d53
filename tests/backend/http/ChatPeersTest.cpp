#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <thread>

#include "backend/chat/ChatService.h"
#include "backend/http/HttpServer.h"
#include "engine/core/SocketIoPacket.h"
#include "support/HttpConnection.h"

namespace {

using namespace std::chrono_literals;

/// The one token that signs a player in, whichever user index it comes with.
constexpr int kToken = 5;
constexpr std::string_view kUpgrade =
    "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n";

/// A chat peer that speaks the frames of the protocol itself, so that it can leave out what a client would do.
class RawPeer {
public:
    explicit RawPeer(int port) : connection_(port, 5s) {
        const std::string target = fmt::format("{}?EIO=4&transport=websocket", SocketIo::kPath);
        open_ = connection_.Request("GET", target, "", kUpgrade).status == 101 && Next().has_value();
    }

    /// Whether the server took the upgrade and sent its handshake.
    bool Open() const { return open_; }

    /// Sends a connect packet, and returns the packet that answers it.
    std::optional<SocketIo::Packet> SignIn(int userIdx, int token) {
        Send(SocketIo::Packet{SocketIo::Kind::Connect, {{"UserIDX", userIdx}, {"Token", token}}}.Encode());
        return Next();
    }

    /// A text frame, masked as a client's must be.
    void Send(std::string_view text) {
        connection_.Send(fmt::format("\x81{}{}{}", static_cast<char>(0x80 | text.size()), std::string(4, '\0'), text));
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

/// The chat on a server of this process whose heartbeat beats every second.
class ChatPeersTest : public testing::Test {
protected:
    ChatPeersTest() {
        server_.Serve(SocketIo::kPath, chat_);
        server_.Every(1, [this] { chat_.Heartbeat(); });
        serving_ = std::jthread([this] {
            server_.Run([](const Backend::HttpRequest&) { return Backend::HttpResponse{Backend::HttpResponse::kOk}; });
        });
    }
    ~ChatPeersTest() override { std::raise(SIGTERM); }

    int Port() const { return std::stoi(server_.Address().substr(server_.Address().rfind(':') + 1)); }

private:
    static std::optional<Backend::Speaker> FindSpeaker(int userIdx, int token) {
        if (token != kToken) return std::nullopt;
        return Backend::Speaker{userIdx, fmt::format("P{}", userIdx), 0};
    }

    Backend::HttpServer server_{0};
    Backend::ChatService chat_{FindSpeaker};
    std::jthread serving_;
};

TEST_F(ChatPeersTest, TheHeartbeatDropsAPeerThatLeavesAPingUnansweredAndKeepsOneThatAnswers) {
    RawPeer answering(Port());
    RawPeer silent(Port());
    ASSERT_TRUE(answering.Open() && silent.Open());
    ASSERT_EQ(answering.SignIn(1, kToken)->kind, SocketIo::Kind::Connect);
    ASSERT_EQ(silent.SignIn(2, kToken)->kind, SocketIo::Kind::Connect);

    for (int beat = 1; beat <= 3; ++beat) {
        const auto ping = answering.Next();
        ASSERT_TRUE(ping && ping->kind == SocketIo::Kind::Ping) << "beat " << beat;
        answering.Send("3");
    }
    const auto first = silent.Next();
    EXPECT_TRUE(first && first->kind == SocketIo::Kind::Ping);
    // It was dropped two beats ago, so its end is already there to read.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(silent.Next()) << "a peer that never answered was pinged again";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "a peer that never answered is still open";
}

}  // namespace
