#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "engine/core/Files.h"
#include "framework/config/ChatProtocol.h"
#include "support/ApiPlayer.h"
#include "support/ServerProcess.h"
#include "tests/backend/http/RawChatPeer.h"

namespace {

using namespace std::chrono_literals;

/// A real server on real time that may open so few files that the chat has room for `kChatPlaces` connections.
class ChatAccessTest : public testing::Test {
protected:
    static constexpr int kDescriptors = 64;
    static constexpr int kChatPlaces = 16;

    /// A signed-up player, kept for the life of the test.
    ApiPlayer& NewPlayer(std::string name) {
        ApiPlayer& player = players_.emplace_back(server_.Port(), std::move(name));
        player.SignUp();
        return player;
    }
    /// A chat connection signed in as `player`; it is open when the server let it in.
    RawChatPeer& Connect(const ApiPlayer& player) {
        RawChatPeer& peer = peers_.emplace_back(server_.Port());
        EXPECT_TRUE(peer.Open() && peer.Admits(player.ChatCredentials())) << "the chat turned away " << player.id;
        return peer;
    }
    /// Whether `peer` is still there: a join that it asks for is answered.
    static bool StillIn(RawChatPeer& peer) {
        peer.Send(SocketIo::Packet::Event(ChatProtocol::kJoin, {"COMMON-01"}).Encode());
        for (auto packet = peer.Next(); packet; packet = peer.Next()) {
            if (packet->kind == SocketIo::Kind::Ping) peer.Send("3");
            if (packet->kind == SocketIo::Kind::Event && packet->EventName() == ChatProtocol::kJoin) return true;
        }
        return false;
    }

    TemporaryFolder folder_;
    ServerProcess server_{{.dataFolder = folder_.Path(), .descriptorLimit = kDescriptors}};
    std::deque<ApiPlayer> players_;
    std::deque<RawChatPeer> peers_;
};

TEST_F(ChatAccessTest, APlayerWhoPlaysKeepsTheChatAheadOfAccountsThatOnlyAskCheapQuestions) {
    // Accounts that hold the rest of the places and send a cheap request twice a second, and one more that keeps
    // connecting anew, so that someone has to give way each time. The player signs up last, so that its connection
    // is not the one that gives way to theirs, and comes into the chat first.
    std::vector<ApiPlayer*> askers;
    for (int i = 1; i < kChatPlaces; ++i) askers.push_back(&NewPlayer(fmt::format("Asker{}", i)));
    ApiPlayer& newcomer = NewPlayer("Newcomer");
    ApiPlayer& playing = NewPlayer("Ann");
    RawChatPeer& playersChat = Connect(playing);
    for (const ApiPlayer* asker : askers) Connect(*asker);
    // Over one connection, so that the server's few files hold the places of the chat rather than the askers'.
    const std::jthread asking([&, port = server_.Port()](const std::stop_token& stop) {
        HttpConnection connection(port);
        while (!stop.stop_requested()) {
            for (const ApiPlayer* asker : askers) {
                const std::string target =
                    fmt::format("/v0/user/UpdateLogOutData?&UserIDX={}&Token={}", asker->id, asker->token);
                connection.Request("POST", target, Value{{"UserIDX", asker->id}}.ToMessagePack());
            }
            std::this_thread::sleep_for(500ms);
        }
    });

    // The game in the battle reports its kills every few seconds.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        playing.Call("Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}});
        std::this_thread::sleep_for(2s);
        RawChatPeer comer(server_.Port());
        ASSERT_TRUE(comer.Open() && comer.Admits(newcomer.ChatCredentials())) << "round " << round;
    }
    EXPECT_TRUE(StillIn(playersChat)) << "the player who plays gave way to accounts that only ask";
}

TEST_F(ChatAccessTest, ConnectingAgainKeepsThePlaceThatPlayGaveAmongThoseWhoPlayedInTheSameMinute) {
    // An account that plays once in the minute before everyone else and then connects again and again, so that it
    // would stand behind the players who played after it.
    ApiPlayer& crafted = NewPlayer("Mallory");
    std::vector<ApiPlayer*> players;
    for (int i = 1; i < kChatPlaces; ++i) players.push_back(&NewPlayer(fmt::format("Player{}", i)));
    ApiPlayer& newcomer = NewPlayer("Newcomer");
    Connect(crafted);
    crafted.Call("Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}});
    std::vector<RawChatPeer*> chats;
    for (ApiPlayer* player : players) {
        chats.push_back(&Connect(*player));
        player->Call("Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}});
    }
    Connect(crafted);

    RawChatPeer comer(server_.Port());
    ASSERT_TRUE(comer.Open() && comer.Admits(newcomer.ChatCredentials()));
    for (std::size_t i = 0; i < chats.size(); ++i)
        EXPECT_TRUE(StillIn(*chats[i])) << "player " << players[i]->id
                                        << " gave way to an account that played before it";
}

TEST_F(ChatAccessTest, ASecondCopyOfTheGameOnTheAccountLeavesTheChatOpenToTheCopyThatSignedInLast) {
    ApiPlayer& first = NewPlayer("Ann");
    ApiPlayer second(server_.Port(), "Ann");
    second.SignIn();
    // The copy whose token the newer sign-in replaced tries its requests and its chat again with the token it had,
    // each with its key, as the game sends them.
    constexpr int kRetries = 12;
    for (int retry = 0; retry < kRetries; ++retry) {
        EXPECT_EQ(first.Post("UpdateLogOutData", Value{{"UserIDX", first.id}}.ToMessagePack()).status, 600);
        RawChatPeer stale(server_.Port());
        EXPECT_FALSE(stale.Admits(first.ChatCredentials())) << "retry " << retry;
    }
    RawChatPeer live(server_.Port());
    EXPECT_TRUE(live.Open() && live.Admits(second.ChatCredentials()))
        << "the retries of a replaced copy shut out the live one";
}

}  // namespace
