#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "backend/chat/ChatService.h"
#include "backend/http/HttpServer.h"
#include "tests/backend/http/RawChatPeer.h"

namespace {

using namespace std::chrono_literals;

/// The one token that signs a player in, whichever user index it comes with.
constexpr int kToken = 5;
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
    static std::optional<Backend::Speaker> FindSpeaker(int userIdx, int token, std::string_view) {
        if (token != kToken) return std::nullopt;
        return Backend::Speaker{userIdx, fmt::format("P{}", userIdx), 0};
    }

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

}  // namespace
