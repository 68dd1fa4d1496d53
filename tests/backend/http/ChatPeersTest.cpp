#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <future>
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
/// Stands for a heartbeat pace: the test beats it itself, by `Beat`.
constexpr int kBeatByHand = 0;

/// The chat on a server of this process whose heartbeat beats every second, unless a test asks for another pace.
/// Its clock stands still until a test moves it on.
class ChatPeersTest : public testing::Test {
protected:
    using Clock = Backend::ChatService::Clock;

    explicit ChatPeersTest(int heartbeatSeconds = 1, Backend::HttpLimits limits = {}) : server_(0, limits) {
        server_.Serve(SocketIo::kPath, chat_);
        if (heartbeatSeconds != kBeatByHand) server_.Every(heartbeatSeconds, [this] { chat_.Heartbeat(); });
        serving_ = std::jthread([this] {
            server_.Run([](const Backend::HttpRequest&) { return Backend::HttpResponse{Backend::HttpResponse::kOk}; });
        });
    }
    ~ChatPeersTest() override { std::raise(SIGTERM); }

    int Port() const { return std::stoi(server_.Address().substr(server_.Address().rfind(':') + 1)); }

    void MoveClockOn(Clock::duration by) { now_ += by.count(); }
    /// Runs `job` on the server's thread, and returns once it has run.
    void OnServer(const std::function<void(Backend::ChatService&)>& job) {
        std::promise<void> done;
        server_.Post([&] {
            job(chat_);
            done.set_value();
        });
        done.get_future().wait();
    }
    void Beat() {
        OnServer([](Backend::ChatService& chat) { chat.Heartbeat(); });
    }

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
    Backend::HttpServer server_;
    /// The chat's clock, which the server reads on its own thread. It starts on a whole minute.
    std::atomic<Clock::rep> now_ = Clock::duration(std::chrono::hours(24)).count();
    Backend::ChatService chat_{FindSpeaker, [this] { return Clock::time_point(Clock::duration(now_.load())); }};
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

TEST_F(ChatPeersTest, AnAccountConnectsABurstOfTwentyTimesAndThenTwiceASecondOfTheChatsClock) {
    const auto admitted = [this](int tries) {
        int count = 0;
        for (int i = 0; i < tries; ++i) {
            RawChatPeer peer(Port());
            count += peer.Open() && peer.Admits(1, kToken);
        }
        return count;
    };
    EXPECT_EQ(admitted(25), 20) << "connects at once";
    EXPECT_EQ(admitted(5), 0) << "connects while the clock stands still";
    MoveClockOn(std::chrono::seconds(3));
    EXPECT_EQ(admitted(10), 6) << "connects three seconds later";
    RawChatPeer other(Port());
    EXPECT_TRUE(other.Open() && other.Admits(2, kToken)) << "another account, whose allowance is its own";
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

TEST_F(ChatPeersTest, ALineThatMayNotGoOutIsAnsweredToItsSenderAloneAndTheRoomHearsOnlyTheNextOne) {
    RoomPeer listener(Port(), 1);
    RoomPeer speaker(Port(), 2);
    ASSERT_TRUE(listener.Joined() && speaker.Joined());
    struct Case {
        const char* what;
        Value room;
        Value text;
        bool relayed;
    };
    const Case cases[] = {
        {"the room joined", RoomPeer::kRoom, "hello", true},
        {"another room", "COMMON-02", "hello", false},
        {"no room", nullptr, "hello", false},
        {"an empty text", RoomPeer::kRoom, "", false},
        {"a text that is no text", RoomPeer::kRoom, 7, false},
        // A face outside the basic plane takes two units.
        {"500 UTF-16 units", RoomPeer::kRoom, std::string(498, 'x') + "\U0001F600", true},
        {"501 UTF-16 units", RoomPeer::kRoom, std::string(499, 'x') + "\U0001F600", false},
    };
    for (const Case& line : cases) {
        speaker.Send(SocketIo::Packet::Event(ChatProtocol::kMessage, {line.room, 0, "", 0, line.text}).Encode());
        const std::string text = line.text.IsString() ? line.text.AsString() : "";
        EXPECT_EQ(speaker.NextLine(), line.relayed ? text : ChatProtocol::kFiltered) << line.what;
        if (line.relayed) {
            EXPECT_EQ(listener.NextLine(), text) << line.what;
        }
    }
    speaker.SayLine("last");
    EXPECT_EQ(speaker.NextLine(), "last");
    EXPECT_EQ(listener.NextLine(), "last") << "the room heard a refused line";
}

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

/// A chat with room for two WebSocket connections.
class ChatFewPlacesTest : public ChatPeersTest {
protected:
    ChatFewPlacesTest() : ChatPeersTest(1, {.connections = 4}) {}

    /// Says that the player played, at `second` of the chat's clock from the start of the test.
    void PlayAt(int userIdx, int second) {
        MoveClockOn(std::chrono::seconds(second) - std::exchange(second_, std::chrono::seconds(second)));
        OnServer([userIdx](Backend::ChatService& chat) { chat.NotePlay(userIdx); });
    }

private:
    std::chrono::seconds second_{};
};

TEST_F(ChatFewPlacesTest, ANewConnectionTakesThePlaceOfOneThatNeverSignedInBeforeThatOfAPlayer) {
    RoomPeer player(Port(), 1);
    ASSERT_TRUE(player.Joined());
    RawChatPeer stranger(Port());
    ASSERT_TRUE(stranger.Open());
    RawChatPeer comer(Port());
    ASSERT_TRUE(comer.Open() && comer.Admits(2, kToken));
    EXPECT_TRUE(player.Join()) << "a signed-in player gave way to a connection that never signed in";
    EXPECT_FALSE(stranger.Next()) << "the connection that never signed in is still open";
}

TEST_F(ChatFewPlacesTest, OfTwoWhoPlayInEveryStretchTheOneWhoseFirstPlayCameEarlierGivesWayWhateverElseItDoes) {
    // Ann plays first in each stretch of ten seconds, then more often than Bob and last of all, and connects again
    // after his last play: none of that puts her ahead of him.
    RoomPeer ann(Port(), 1);
    RoomPeer bob(Port(), 2);
    ASSERT_TRUE(ann.Joined() && bob.Joined());
    constexpr int kStretchSeconds = Backend::ChatService::kPlayGrain.count();
    for (int stretch = 0; stretch < static_cast<int>(Backend::ChatService::kSteadyGrains); ++stretch) {
        const int from = stretch * kStretchSeconds;
        PlayAt(1, from);
        PlayAt(2, from + 1);
        PlayAt(1, from + 5);
    }
    PlayAt(1, static_cast<int>(Backend::ChatService::kSteadyGrains) * kStretchSeconds - 1);
    RoomPeer annAgain(Port(), 1);
    ASSERT_TRUE(annAgain.Joined());
    RawChatPeer comer(Port());
    ASSERT_TRUE(comer.Open() && comer.Admits(3, kToken));
    EXPECT_TRUE(bob.Join()) << "the player who played first in each stretch kept her place";
    EXPECT_FALSE(annAgain.Join());
}

/// The heartbeat beats only when the test says so.
class ChatBeatTest : public ChatPeersTest {
protected:
    ChatBeatTest() : ChatPeersTest(kBeatByHand) {}
};

TEST_F(ChatBeatTest, ASpeakerWhoReadsSlowerThanTheRoomSpeaksStaysAndHearsEachOfItsOwnLines) {
    // Lines come four times as fast as the speaker reads, so the pings wait behind more than it reads in a beat.
    constexpr int kFlooders = 8;
    constexpr int kLinesEachPerSecond = 2;
    constexpr int kReadsPerSecond = 4;
    constexpr int kOwnLineEvery = 3;
    constexpr int kSeconds = 150;
    RoomPeer speaker(Port(), 1);
    ASSERT_TRUE(speaker.Joined());
    std::deque<RoomPeer> flooders;
    for (int i = 0; i < kFlooders; ++i) ASSERT_TRUE(flooders.emplace_back(Port(), 100 + i).Joined()) << i;

    int said = 0;
    int heard = 0;
    for (int second = 1; second <= kSeconds; ++second) {
        MoveClockOn(std::chrono::seconds(1));
        for (RoomPeer& flooder : flooders) {
            for (int i = 0; i < kLinesEachPerSecond; ++i) flooder.SayLine("flood");
        }
        const bool speaks = second % kOwnLineEvery == 0;
        if (speaks) speaker.SayLine(fmt::format("own {}", said++));
        // The flooders keep up, so that they miss nothing and none of them falls behind.
        for (RoomPeer& flooder : flooders) {
            for (int flood = 0; flood < kFlooders * kLinesEachPerSecond;) {
                const auto line = flooder.NextLine();
                ASSERT_TRUE(line) << "a flooder was dropped in second " << second;
                flood += *line == "flood";
            }
        }
        for (int i = 0; i < kReadsPerSecond; ++i) {
            const auto line = speaker.NextLine();
            ASSERT_TRUE(line) << "the speaker was dropped in second " << second;
            heard += line->starts_with("own ");
        }
        if (second % Backend::ChatService::kPingSeconds == 0) Beat();
    }
    speaker.AskToJoin();
    std::optional<std::string> line;
    while ((line = speaker.NextLine()) && *line != kRejoined) heard += line->starts_with("own ");
    EXPECT_EQ(line, kRejoined) << "the speaker was dropped after the flood";
    EXPECT_EQ(heard, said) << "the speaker's own lines";
}

}  // namespace
