#include <chrono>
#include <cstdio>
#include <deque>
#include <thread>

#include "chat/ChatNetworkManager.h"
#include "chat/Peers.h"
#include "engine/core/Files.h"
#include "framework/LoginManager.h"
#include "framework/config/Config.h"
#include "support/ApiPlayer.h"
#include "support/SceneTest.h"
#include "support/ServerProcess.h"

using testing::ElementsAre;

namespace {

/// The game's client against the reference server.
class ChatClientTest : public SceneTest {
protected:
    ChatClientTest() {
        const auto portFile = folder_.Path() / "port";
        server_ = ::popen(fmt::format("{} > '{}'", NodeCommand("server.js"), portFile.string()).c_str(), "w");
        RunUntil([&] { return Files::Read(portFile).value_or("").ends_with('\n'); });
        chat.Address = fmt::format("http://127.0.0.1:{}", std::stoi(Files::Read(portFile).value()));
        chat.OnCallbackChatFilteredMessager.Subscribe(
            Root(), [this](const ChatMessageData& line) { heard.push_back(line.message); });
    }
    ~ChatClientTest() override { ::pclose(server_); }

    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) Fail("The chat never got there");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
    }
    std::vector<std::string> Hear(size_t count) {
        RunUntil([&] { return heard.size() >= count; });
        return std::exchange(heard, {});
    }
    void Join() {
        chat.CheckConnection();
        Hear(2);
    }
    void Say(std::string text) { chat.SendChatMessage({1, "Me", 2, std::move(text)}); }

    ChatNetworkManager& chat = ChatNetworkManager::Instance();
    std::vector<std::string> heard;

private:
    TemporaryFolder folder_;
    FILE* server_ = nullptr;
};

TEST_F(ChatClientTest, JoinsOnceBeforeItSendsWhatWaited) {
    Say("lost: there is no connection yet");
    chat.CheckConnection();
    chat.CheckConnection();
    Say("hello");
    EXPECT_THAT(Hear(3), ElementsAre("COMMON-01", "older", R"(["COMMON-01",1,"Me",2,"hello"])"));
    Say("ping");
    EXPECT_THAT(Hear(1), ElementsAre("pong heard"));
}

TEST_F(ChatClientTest, PresentsThePlayersIndexTokenAndKeyOnEachConnection) {
    LoginManager& login = LoginManager::Instance();
    for (const auto& [userIdx, token, key] : {std::tuple{7, 123456789, "5e1f"}, std::tuple{8, 42, "a0"}}) {
        login.UserIDX = userIdx;
        login.UserToken = token;
        login.UserKey = key;
        Join();
        Say("auth");
        EXPECT_THAT(Hear(1),
                    ElementsAre(fmt::format(R"({{"UserIDX":{},"Token":{},"Key":"{}"}})", userIdx, token, key)));
        chat.SendLeaveChatRoom();
        RunUntil([&] { return !chat.IsConnected(); });
    }
}

TEST_F(ChatClientTest, ConnectsAgainAfterALeaveOrADropButOnlyWhenAsked) {
    const Action endings[] = {[&] { chat.SendLeaveChatRoom(); }, [&] { Say("drop"); }};
    for (const Action& end : endings) {
        Join();
        end();
        RunUntil([&] { return !chat.IsConnected(); });
        Frames(100);
        EXPECT_FALSE(chat.IsConnected());
    }
    Join();
    chat.SendLeaveChatRoom();
    Join();
    EXPECT_TRUE(chat.IsConnected());
}

// server.js names a heartbeat of 0.1 s with 3 s to answer it, so a connection is given up 3.1 s after the last frame.
// While pings come the connection holds past that; once they stop, it ends within a few seconds, long before the 20 s
// that a connection has to open.
TEST_F(ChatClientTest, EndsAConnectionWhoseHeartbeatStopsAndOnlyThen) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kGivenUpAfter = std::chrono::milliseconds(3100);
    constexpr auto kOneFrameEarly = std::chrono::milliseconds(100);
    constexpr auto kLatest = std::chrono::seconds(10);

    Join();
    const auto joined = Clock::now();
    RunUntil([&] { return Clock::now() - joined > kGivenUpAfter + std::chrono::seconds(1); });
    ASSERT_TRUE(chat.IsConnected()) << "a connection whose heartbeat goes on was given up";

    Say("hush");
    EXPECT_THAT(Hear(1), ElementsAre("hushed"));
    const auto hushed = Clock::now();
    RunUntil([&] { return !chat.IsConnected(); });
    const auto silence = Clock::now() - hushed;
    EXPECT_GE(silence, kGivenUpAfter - kOneFrameEarly);
    EXPECT_LT(silence, kLatest);
}

TEST_F(ChatClientTest, SkipsMalformedPacketsAndBoundsWhatItPassesOn) {
    Join();
    Say("garble");
    EXPECT_THAT(Hear(1), ElementsAre("a b" + std::string(497, 'c')));
    EXPECT_TRUE(chat.IsConnected());
}

TEST_F(ChatClientTest, AFailedConnectCountsAsADisconnect) {
    const std::string working = std::exchange(chat.Address, "http://127.0.0.1:1");
    bool told = false;
    chat.OnCallbackRecv.Subscribe(Root(), [&] { told = true; });
    chat.CheckConnection();
    RunUntil([&] { return told; });
    chat.Address = working;
    Join();
}

/// The local server on a test clock with players, four unless a test asks for more, whom the scripts in peers/ speak
/// for.
class ChatServerTest : public testing::Test {
protected:
    /// Universal time, on a whole minute.
    static inline const DateTime kStart{2026, 3, 4, 12};

    explicit ChatServerTest(const std::vector<std::string>& names = {"Ann", "Bob", "Cat", "Dan"},
                            std::optional<int> descriptorLimit = std::nullopt)
        : server_({.dataFolder = folder_.Path(), .now = kStart, .descriptorLimit = descriptorLimit}) {
        for (const std::string& name : names) {
            ApiPlayer& player = players_.emplace_back(server_.Port(), name);
            player.SignUp();
            const Value ranking =
                player.Call("GetRankingDataList", {{"Type", Config::ToInt(Config::TYPE_RANKING::STAGE)}});
            accounts_.Add(Value{{"id", player.id},
                                {"token", player.token},
                                {"name", name},
                                {"rank", ranking["MyRankingInfo"]["Rank"].AsInt()}});
        }
    }

    /// The command that runs `script` against the server as these players, and tells it the time on the server's
    /// clock, which it may move on.
    std::string Command(std::string_view script) const {
        return fmt::format("{} {} '{}' {}", NodeCommand(script), server_.Address(), accounts_.ToJson(),
                           now_.ToUnixSeconds());
    }
    /// Sets the server's clock to `second` seconds after `kStart`.
    void At(int second) { server_.SetTime(now_ = kStart.AddSeconds(second)); }

    /// Names for so many players.
    static std::vector<std::string> Crowd(int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) names.push_back(fmt::format("Crowd{}", i));
        return names;
    }

    ApiPlayer& Player(std::size_t index) { return players_.at(index); }

    /// The one JSON line that `script` prints of what got through; an empty map when it failed.
    Value Figures(std::string_view script) const {
        FILE* peers = ::popen(Command(script).c_str(), "r");
        std::string figures(4096, '\0');
        figures.resize(std::fread(figures.data(), 1, figures.size(), peers));
        if (::pclose(peers) != 0) {
            ADD_FAILURE() << script << " failed: " << figures;
            return Value::EmptyMap();
        }
        return Value::FromJson(figures);
    }

private:
    TemporaryFolder folder_;
    ServerProcess server_;
    DateTime now_ = kStart;
    std::deque<ApiPlayer> players_;
    Value accounts_ = Value::List();
};

TEST_F(ChatServerTest, ServesTheReferenceClient) {
    EXPECT_EQ(std::system(Command("client.js").c_str()), 0);
}

/// Events that one account may send at once, on a clock that stands still: connecting counts as one.
constexpr int kBurstEvents = 20;

TEST_F(ChatServerTest, RelaysOnlySignedInPlayersUnderTheirOwnNamesAndSlowsAFlood) {
    const Value found = Figures("intruder.js");
    SCOPED_TRACE(found.ToJson());
    EXPECT_EQ(found["strangersAdmitted"].AsString(), "0/3");
    EXPECT_EQ(found["forgedRelayed"].AsString(), "0/4");
    EXPECT_EQ(found["forgerHeardAsThemselves"].AsString(), "4/4");
    // The forger has connected, joined and said five lines before.
    EXPECT_EQ(found["reconnectsAdmitted"].AsString(), fmt::format("{}/40", kBurstEvents - 7));
    EXPECT_EQ(found["fairRelayed"].AsString(), "8/8");
    EXPECT_TRUE(found["flooderDropped"].AsBool());
    // The flooder had connected and joined, and the time that passed since then has filled its allowance again.
    EXPECT_EQ(found["floodRelayed"].AsString(), fmt::format("{}/300", kBurstEvents));
}

TEST_F(ChatServerTest, ConnectionsThatNeverSignInOrRepeatAnAccountLeaveRoomForPlayers) {
    const Value found = Figures("squatter.js");
    SCOPED_TRACE(found.ToJson());
    EXPECT_GT(found["strangersOpen"].AsInt(), 0);
    EXPECT_TRUE(found["fairAdmitted"].AsBool());
    EXPECT_EQ(found["sameAccountOpen"].AsString(), "1/10");
    EXPECT_TRUE(found["newestOpen"].AsBool());
    EXPECT_TRUE(found["fairStillOpen"].AsBool());
    EXPECT_TRUE(found["fairOutlastsStrangers"].AsBool());
}

/// More players than one account may send lines at once.
class ChatCrowdTest : public ChatServerTest {
protected:
    ChatCrowdTest() : ChatServerTest(Crowd(18)) {}
};

TEST_F(ChatCrowdTest, AFloodedRoomKeepsEveryListener) {
    const Value found = Figures("flood.js");
    SCOPED_TRACE(found.ToJson());
    EXPECT_EQ(found["listenersDropped"].AsString(), "0/18");
    EXPECT_EQ(found["heardAfter"].AsString(), "18/18");
}

/// Just enough accounts to fill the chat's connections of a server that may open few files, and four more.
class ChatIdlersTest : public ChatServerTest {
protected:
    static constexpr int kDescriptors = 64;
    static constexpr int kIdlers = 16;
    static constexpr int kPlayers = 4;

    ChatIdlersTest() : ChatServerTest(Crowd(kIdlers + kPlayers), kDescriptors) {}
};

TEST_F(ChatIdlersTest, PlayersWhoPlayTakeThePlacesOfSignedInPeersWhoDoNot) {
    // As the game does in the battle: a report of kills every few seconds, here in each of the six stretches of ten
    // seconds, a minute, that the chat weighs a place by.
    constexpr int kStretches = 6;
    for (int stretch = 1; stretch <= kStretches; ++stretch) {
        At(10 * stretch);
        for (int i = kIdlers; i < kIdlers + kPlayers; ++i) {
            const Value kill{{"UserIDX", Player(i).id}, {"Chapter", 1}, {"Stage", 1}, {"Count", 1}};
            EXPECT_EQ(Player(i).Post("Hunter", kill.ToMessagePack()).status, 200);
        }
    }
    const Value found = Figures("idlers.js");
    SCOPED_TRACE(found.ToJson());
    EXPECT_EQ(found["idlersIn"].AsInt(), kIdlers);
    EXPECT_EQ(found["playersRefused"].AsString(), "0/4");
    EXPECT_EQ(found["playersStillIn"].AsString(), "4/4");
}

}  // namespace
