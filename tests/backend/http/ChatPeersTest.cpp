#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "backend/chat/ChatService.h"
#include "backend/http/HttpServer.h"
#include "framework/config/ChatProtocol.h"
#include "tables/Tables.h"
#include "tests/backend/http/RawChatPeer.h"

namespace {

using namespace std::chrono_literals;

/// The one token that signs a player in, whichever user index it comes with.
constexpr int kToken = 5;
/// The chat on a server of this process whose heartbeat beats every second, unless a test asks for another pace.
class ChatPeersTest : public testing::Test {
protected:
    explicit ChatPeersTest(int heartbeatSeconds = 1) {
        server_.Serve(SocketIo::kPath, chat_);
        server_.Every(heartbeatSeconds, [this] { chat_.Heartbeat(); });
        serving_ = std::jthread([this] {
            server_.Run([](const Backend::HttpRequest&) { return Backend::HttpResponse{Backend::HttpResponse::kOk}; });
        });
    }
    ~ChatPeersTest() override { std::raise(SIGTERM); }

    int Port() const { return std::stoi(server_.Address().substr(server_.Address().rfind(':') + 1)); }

private:
    /// The rooms' filter reads them, until the server has stopped.
    struct Tables {
        Tables() { Zun::Tables::Create(); }
        ~Tables() { Zun::Tables::Release(); }
    };

    static std::optional<Backend::Speaker> FindSpeaker(int userIdx, int token, std::string_view) {
        if (token != kToken) return std::nullopt;
        return Backend::Speaker{userIdx, fmt::format("P{}", userIdx), 0};
    }

    Tables tables_;
    Backend::HttpServer server_{0};
    Backend::ChatService chat_{FindSpeaker};
    std::jthread serving_;
};

TEST_F(ChatPeersTest, TheHeartbeatDropsAPeerThatLeavesAPingUnansweredAndKeepsOneThatAnswers) {
    RawChatPeer answering(Port());
    RawChatPeer silent(Port());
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

TEST_F(ChatPeersTest, ARefusedConnectEndsItsSocket) {
    RawChatPeer guesser(Port());
    ASSERT_TRUE(guesser.Open());
    int answered = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 1s) {
        const auto answer = guesser.SignIn(1, kToken + 1 + answered);
        if (!answer) break;
        EXPECT_EQ(answer->kind, SocketIo::Kind::ConnectError);
        ++answered;
    }
    EXPECT_EQ(answered, 1) << "token guesses answered on one socket in a second";
}

TEST_F(ChatPeersTest, ASecondConnectOnASignedInSocketEndsItAndLeavesBothAccountsFree) {
    {
        RawChatPeer twice(Port());
        ASSERT_TRUE(twice.Open() && twice.Admits(1, kToken));
        EXPECT_FALSE(twice.Admits(2, kToken));
    }
    for (const int userIdx : {1, 2}) {
        RawChatPeer again(Port());
        ASSERT_TRUE(again.Open());
        EXPECT_TRUE(again.Admits(userIdx, kToken)) << userIdx;
    }
}

/// What `RoomPeer::NextLine` gives for the answer to a join; no line can be this.
constexpr std::string_view kRejoined = "";

/// A peer that has joined the room and says lines there.
class RoomPeer : public RawChatPeer {
public:
    static constexpr std::string_view kRoom = "COMMON-01";

    RoomPeer(int port, int userIdx) : RawChatPeer(port) { joined_ = Open() && Admits(userIdx, kToken) && Join(); }
    bool Joined() const { return joined_; }

    void AskToJoin() { Send(SocketIo::Packet::Event(ChatProtocol::kJoin, {kRoom}).Encode()); }
    /// Joins and reads up to the answer. A peer's events are handled in order, so once it is there, all that the
    /// server had for the peer before has been sent.
    bool Join() {
        AskToJoin();
        std::optional<std::string> line;
        while ((line = NextLine()) && *line != kRejoined) {
        }
        return line.has_value();
    }
    void SayLine(std::string_view text) {
        Send(SocketIo::Packet::Event(ChatProtocol::kMessage, {kRoom, 0, "", 0, text}).Encode());
    }
    /// The text of the next line of the room, or `kRejoined` for the answer to a join, past pings; none once the
    /// connection has ended.
    std::optional<std::string> NextLine() {
        while (const auto packet = Next()) {
            if (packet->kind == SocketIo::Kind::Event && packet->EventName() == ChatProtocol::kMessage)
                return packet->Argument(0)["message"].AsString();
            if (packet->kind == SocketIo::Kind::Event && packet->EventName() == ChatProtocol::kJoin)
                return std::string(kRejoined);
            if (packet->kind == SocketIo::Kind::Ping) Send("3");
        }
        return std::nullopt;
    }

private:
    bool joined_ = false;
};

/// With the heartbeat of the real server, so that peers who read nothing for a while are not taken for gone.
class ChatRoomTest : public ChatPeersTest {
protected:
    ChatRoomTest() : ChatPeersTest(Backend::ChatService::kPingSeconds) {}
};

TEST_F(ChatRoomTest, AListenerFarBehindAFloodMissesItsOldestLinesButNoneOfItsOwnAndStays) {
    // Enough lines that the ones waiting for a listener who reads nothing outgrow what the sockets hold and then what
    // the server keeps for it.
    constexpr int kFlooders = 40;
    constexpr int kLinesEach = 17;
    constexpr int kOwnLines = 15;
    RoomPeer listener(Port(), 1);
    ASSERT_TRUE(listener.Joined());
    std::deque<RoomPeer> flooders;
    for (int i = 0; i < kFlooders; ++i) ASSERT_TRUE(flooders.emplace_back(Port(), 100 + i).Joined()) << i;

    // The listener speaks now and then during the flood, and reads nothing until it is over.
    int sent = 0;
    for (int line = 0; line < kLinesEach; ++line) {
        for (RoomPeer& flooder : flooders) flooder.SayLine(fmt::format("flood {}", line));
        if (line < kOwnLines) listener.SayLine(fmt::format("own {}", sent++));
    }
    for (RoomPeer& flooder : flooders) ASSERT_TRUE(flooder.Join());
    listener.AskToJoin();

    int own = 0;
    int flood = 0;
    int newest = 0;
    std::optional<std::string> line;
    while ((line = listener.NextLine()) && *line != kRejoined) {
        own += line->starts_with("own ");
        flood += line->starts_with("flood ");
        newest += *line == fmt::format("flood {}", kLinesEach - 1);
    }
    EXPECT_EQ(line, kRejoined) << "the listener was dropped";
    EXPECT_EQ(newest, kFlooders) << "the last line of each flooder, which came when the listener was furthest behind";
    EXPECT_EQ(own, sent) << "the listener's own lines";
    ASSERT_LT(flood, kFlooders * kLinesEach) << "the listener never fell behind, so this proves nothing";
    std::printf("the listener heard %d of %d flood lines and %d of its own %d\n", flood, kFlooders * kLinesEach, own,
                sent);
}

}  // namespace
