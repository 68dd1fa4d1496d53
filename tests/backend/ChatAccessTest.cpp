#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Files.h"
#include "framework/api/SignInKey.h"
#include "framework/config/ChatProtocol.h"
#include "support/ApiPlayer.h"
#include "support/ServerProcess.h"
#include "tests/backend/http/RawChatPeer.h"

namespace {

/// A real server on a test clock that may open so few files that the chat has room for `kChatPlaces` connections.
class ChatAccessTest : public testing::Test {
protected:
    static constexpr int kDescriptors = 64;
    static constexpr int kChatPlaces = 16;
    /// Reports begin a little after the accounts are made, once there has been time to make their kills.
    static constexpr int kFirstSecond = 10;
    /// How often the game in the battle reports its kills.
    static constexpr int kReportSeconds = 5;
    /// Universal time, on a whole minute.
    static inline const DateTime kStart{2026, 3, 4, 12};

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

    /// Sets the server's clock to `second` seconds after `kStart`.
    void At(int second) { server_.SetTime(kStart.AddSeconds(second)); }
    /// A request of `player`, signed as the game signs it, over the one connection that the crowd shares, so that the
    /// server's few files hold the places of the chat rather than the crowd's requests.
    void Ask(const ApiPlayer& player, std::string_view operation, const Value& keys = Value::EmptyMap()) {
        const std::string target =
            fmt::format("/v0/user/{}?&UserIDX={}&Token={}&{}={}", operation, player.id, player.token, Api::kSignInKey,
                        player.ChatCredentials()[Api::kSignInKey].AsString());
        const auto response =
            crowdRequests_.Request("POST", target, Value{{"UserIDX", player.id}}.Merge(keys).ToMessagePack());
        EXPECT_EQ(response.status, 200) << operation << " of " << player.id;
    }
    /// Connects each of `accounts` to the chat anew, ending its connection before, so that a place must be found for
    /// it whenever the chat is full.
    void ConnectAgain(const std::vector<ApiPlayer*>& accounts, std::deque<std::optional<RawChatPeer>>& chats) {
        chats.resize(accounts.size());
        for (std::size_t i = 0; i < accounts.size(); ++i)
            chats[i].emplace(server_.Port()).Admits(accounts[i]->ChatCredentials());
    }
    /// What the game reports when its hero has made a kill.
    void ReportKill(const ApiPlayer& player) { Ask(player, "Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}}); }

    TemporaryFolder folder_;
    ServerProcess server_{{.dataFolder = folder_.Path(), .now = kStart, .descriptorLimit = kDescriptors}};
    HttpConnection crowdRequests_{server_.Port()};
    std::deque<ApiPlayer> players_;
    std::deque<RawChatPeer> peers_;
};

TEST_F(ChatAccessTest, APlayerWhoPlaysKeepsTheChatAheadOfAccountsThatOnlyAskCheapQuestions) {
    // Accounts that hold the rest of the places, ask a cheap question late in every ten seconds, when it would count
    // the most if asking were playing, and connect again every second, and one more that comes into the chat every
    // second, so that someone has to give way each time.
    constexpr int kWarmUp = 30;
    constexpr int kSamples = 60;
    std::vector<ApiPlayer*> askers;
    for (int i = 1; i < kChatPlaces; ++i) askers.push_back(&NewPlayer(fmt::format("Asker{}", i)));
    ApiPlayer& newcomer = NewPlayer("Newcomer");
    ApiPlayer& playing = NewPlayer("Ann");

    int in = 0;
    std::deque<std::optional<RawChatPeer>> askersChats;
    std::optional<RawChatPeer> playersChat;
    for (int second = kFirstSecond; second < kFirstSecond + kWarmUp + kSamples; ++second) {
        At(second);
        if (second % kReportSeconds == 0) playing.Call("Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}});
        if (second % 10 == 9) {
            for (const ApiPlayer* asker : askers) Ask(*asker, "UpdateLogOutData");
        }
        ConnectAgain(askers, askersChats);
        if (second < kFirstSecond + kWarmUp) continue;
        if (!playersChat) {
            ASSERT_TRUE(playersChat.emplace(server_.Port()).Admits(playing.ChatCredentials())) << "second " << second;
        }
        RawChatPeer comer(server_.Port());
        ASSERT_TRUE(comer.Open() && comer.Admits(newcomer.ChatCredentials())) << "second " << second;
        if (StillIn(*playersChat)) {
            ++in;
        } else {
            // The game connects again at its player's next move in the chat.
            playersChat.reset();
        }
    }
    EXPECT_EQ(in, kSamples) << "seconds in which the player who plays was still in the chat";
}

/// Accounts that each report a kill or four in one moment late in every minute and connect to the chat again every
/// second, against a player whose game reports every five seconds; with `true`, they begin two minutes before the
/// player, otherwise once the player is in the chat.
class ChatPlaceAttackTest : public ChatAccessTest, public testing::WithParamInterface<bool> {};

TEST_P(ChatPlaceAttackTest, APlayerWhoPlaysStaysInTheChatWhileAccountsReportLateInEveryMinute) {
    constexpr int kAttackers = kChatPlaces - 1;
    /// The player plays for this long before it opens the chat.
    constexpr int kWarmUp = 30;
    constexpr int kSamples = 180;
    std::vector<ApiPlayer*> attackers;
    for (int i = 1; i <= kAttackers; ++i) attackers.push_back(&NewPlayer(fmt::format("Attacker{}", i)));
    ApiPlayer& newcomer = NewPlayer("Newcomer");
    ApiPlayer& playing = NewPlayer("Ann");
    const bool attackersFirst = GetParam();
    const int playFrom = attackersFirst ? kFirstSecond + 2 * 60 : kFirstSecond;
    const int sampleFrom = playFrom + kWarmUp;
    const int attackFrom = attackersFirst ? kFirstSecond : sampleFrom;

    std::deque<std::optional<RawChatPeer>> attackersChats;
    std::optional<RawChatPeer> playersChat;
    std::vector<int> outAt;
    for (int second = kFirstSecond; second < sampleFrom + kSamples; ++second) {
        At(second);
        if (second >= playFrom && (second - playFrom) % kReportSeconds == 0)
            playing.Call("Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}});
        if (second >= attackFrom) {
            // The last second of each minute and the first of the next: as many stretches of play as one moment can
            // reach, each claimed by more than one report, after the player's last report of the minute.
            const int ofMinute = second % 60;
            for (const ApiPlayer* attacker : attackers) {
                for (int i = 0; i < (ofMinute == 59 ? 3 : ofMinute == 0 ? 1 : 0); ++i) ReportKill(*attacker);
            }
            ConnectAgain(attackers, attackersChats);
        }
        if (second < sampleFrom) continue;
        if (!playersChat) {
            ASSERT_TRUE(playersChat.emplace(server_.Port()).Admits(playing.ChatCredentials())) << "second " << second;
        }
        RawChatPeer comer(server_.Port());
        ASSERT_TRUE(comer.Open() && comer.Admits(newcomer.ChatCredentials())) << "second " << second;
        if (!StillIn(*playersChat)) {
            outAt.push_back(second);
            // The game connects again at its player's next move in the chat.
            playersChat.reset();
        }
    }
    EXPECT_TRUE(outAt.empty()) << "the player who plays was out of the chat in " << outAt.size() << " of " << kSamples
                               << " seconds, the first " << outAt.front() << " seconds from the start";
}

INSTANTIATE_TEST_SUITE_P(, ChatPlaceAttackTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "AttackersFirst" : "PlayerFirst";
});

TEST_F(ChatAccessTest, ConnectingAgainKeepsThePlaceThatPlayGave) {
    // An account that plays in each stretch just before everyone else and then connects again, so that it would
    // stand behind the players who played after it.
    ApiPlayer& crafted = NewPlayer("Mallory");
    std::vector<ApiPlayer*> players;
    for (int i = 1; i < kChatPlaces; ++i) players.push_back(&NewPlayer(fmt::format("Player{}", i)));
    ApiPlayer& newcomer = NewPlayer("Newcomer");
    Connect(crafted);
    std::vector<RawChatPeer*> chats;
    for (const ApiPlayer* player : players) chats.push_back(&Connect(*player));
    constexpr int kStretches = 3;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        At(kFirstSecond + 10 * stretch);
        ReportKill(crafted);
        At(kFirstSecond + 10 * stretch + 1);
        for (const ApiPlayer* player : players) ReportKill(*player);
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
