#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <tuple>

#include "backend/chat/ChatService.h"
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
    /// The longest time between two reports of a hero that still reports in each ten seconds of the chat's clock.
    static constexpr int kSlowestReportSeconds = 10;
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

    /// A player whose game reports its kills every `everySeconds`, from `fromSecond` on.
    struct Playing {
        ApiPlayer* player;
        int fromSecond;
        int everySeconds;
    };
    /// Moves the server's clock on a second at a time over [`fromSecond`, `toSecond`). In each second the players
    /// play at their pace, then `crowdActs` lets the crowd do what it does in that second and says whether it then
    /// connects again. From `sampleFrom` on, each player holds a chat connection, a newcomer comes into the full chat,
    /// and each player is asked whether it is still there; one that is not connects again, as the game does at its
    /// player's next move in the chat. Returns, for each player, the seconds in which it was out.
    std::vector<std::vector<int>> SecondsOut(const std::vector<Playing>& playing, int fromSecond, int sampleFrom,
                                             int toSecond, const std::vector<ApiPlayer*>& crowd,
                                             const std::function<bool(int second)>& crowdActs) {
        ApiPlayer& newcomer = NewPlayer("Newcomer");
        std::deque<std::optional<RawChatPeer>> crowdChats;
        std::vector<std::optional<RawChatPeer>> playersChats(playing.size());
        std::vector<std::vector<int>> out(playing.size());
        for (int second = fromSecond; second < toSecond; ++second) {
            At(second);
            for (const Playing& one : playing) {
                if (second >= one.fromSecond && (second - one.fromSecond) % one.everySeconds == 0)
                    one.player->Call("Hunter", {{"Chapter", 1}, {"Stage", 1}, {"Count", 1}});
            }
            if (crowdActs(second)) ConnectAgain(crowd, crowdChats);
            if (second < sampleFrom) continue;
            for (std::size_t i = 0; i < playing.size(); ++i) {
                if (!playersChats[i]) {
                    EXPECT_TRUE(playersChats[i].emplace(server_.Port()).Admits(playing[i].player->ChatCredentials()))
                        << "second " << second;
                }
            }
            RawChatPeer comer(server_.Port());
            EXPECT_TRUE(comer.Open() && comer.Admits(newcomer.ChatCredentials())) << "second " << second;
            for (std::size_t i = 0; i < playing.size(); ++i) {
                if (StillIn(*playersChats[i])) continue;
                out[i].push_back(second);
                playersChats[i].reset();
            }
        }
        return out;
    }

    TemporaryFolder folder_;
    ServerProcess server_{{.dataFolder = folder_.Path(), .now = kStart, .descriptorLimit = kDescriptors}};
    HttpConnection crowdRequests_{server_.Port()};
    std::deque<ApiPlayer> players_;
    std::deque<RawChatPeer> peers_;
};

std::string Describe(const std::vector<int>& out, int samples) {
    return out.empty() ? "never out"
                       : fmt::format("out in {} of {} seconds, first at second {}", out.size(), samples, out.front());
}

TEST_F(ChatAccessTest, APlayerWhoPlaysKeepsTheChatAheadOfAccountsThatOnlyAskCheapQuestions) {
    // Accounts that hold the rest of the places, ask a cheap question late in every ten seconds, when it would count
    // the most if asking were playing, and connect again every second, and one more that comes into the chat every
    // second, so that someone has to give way each time.
    constexpr int kWarmUp = 60;
    constexpr int kSamples = 60;
    std::vector<ApiPlayer*> askers;
    for (int i = 1; i < kChatPlaces; ++i) askers.push_back(&NewPlayer(fmt::format("Asker{}", i)));
    ApiPlayer& playing = NewPlayer("Ann");
    const int sampleFrom = kFirstSecond + kWarmUp;
    const auto out = SecondsOut({{&playing, kFirstSecond, kReportSeconds}}, kFirstSecond, sampleFrom,
                                sampleFrom + kSamples, askers, [&](int second) {
                                    if (second % 10 == 9) {
                                        for (const ApiPlayer* asker : askers) Ask(*asker, "UpdateLogOutData");
                                    }
                                    return true;
                                });
    EXPECT_TRUE(out[0].empty()) << "the player who plays was " << Describe(out[0], kSamples);
}

/// When in each minute an attacking account reports a kill: a second that is named twice has two reports.
struct AttackPattern {
    const char* name;
    std::vector<int> seconds;
};

void PrintTo(const AttackPattern& pattern, std::ostream* out) {
    *out << pattern.name;
}

const AttackPattern kAttackPatterns[] = {
    // The last second of each minute and the first of the next: two stretches from one moment, each claimed by more
    // than one report.
    {"EndAndStartOfTheMinute", {59, 59, 59, 0}},
    // Three stretches in eleven seconds.
    {"ThreeStretches", {59, 0, 10}},
    // The most that still leaves a stretch of each minute without play: five stretches in a row, the first claimed
    // in its last second, so that the sixth-latest lies as late as it can.
    {"AllButOneStretch", {59, 0, 10, 20, 30}},
};

/// Accounts that each report kills at the same seconds of every minute and connect to the chat again every second,
/// against a player whose game reports every five seconds and one whose hero kills as slowly as a real hero does
/// between reports; with `true`, the accounts begin three minutes before the players are sampled, so that even the
/// sparsest of them has six stretches of play behind it, otherwise once the players are in the chat.
class ChatPlaceAttackTest : public ChatAccessTest,
                            public testing::WithParamInterface<std::tuple<AttackPattern, bool>> {};

TEST_P(ChatPlaceAttackTest, PlayersWhoPlayStayInTheChatWhileAccountsReportAtTheSameSecondsOfEveryMinute) {
    constexpr int kAttackers = kChatPlaces - 2;
    /// The players play for this long before they open the chat: a minute of stretches.
    constexpr int kWarmUp = 60;
    constexpr int kSamples = 180;
    std::vector<ApiPlayer*> attackers;
    for (int i = 1; i <= kAttackers; ++i) attackers.push_back(&NewPlayer(fmt::format("Attacker{}", i)));
    ApiPlayer& steady = NewPlayer("Ann");
    ApiPlayer& slow = NewPlayer("Bea");
    const auto& [pattern, attackersFirst] = GetParam();
    const int playFrom = attackersFirst ? kFirstSecond + 2 * 60 : kFirstSecond;
    const int sampleFrom = playFrom + kWarmUp;
    const int attackFrom = attackersFirst ? kFirstSecond : sampleFrom;

    const auto out = SecondsOut({{&steady, playFrom, kReportSeconds}, {&slow, playFrom, kSlowestReportSeconds}},
                                kFirstSecond, sampleFrom, sampleFrom + kSamples, attackers, [&](int second) {
                                    if (second < attackFrom) return false;
                                    for (const int at : pattern.seconds) {
                                        if (at != second % 60) continue;
                                        for (const ApiPlayer* attacker : attackers) ReportKill(*attacker);
                                    }
                                    return true;
                                });
    EXPECT_TRUE(out[0].empty()) << "the player whose game reports every five seconds was "
                                << Describe(out[0], kSamples);
    EXPECT_TRUE(out[1].empty()) << "the player whose hero kills slowly was " << Describe(out[1], kSamples);
}

INSTANTIATE_TEST_SUITE_P(, ChatPlaceAttackTest, testing::Combine(testing::ValuesIn(kAttackPatterns), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<AttackPattern, bool>>& info) {
                             return fmt::format("{}{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "AttackersFirst" : "PlayersFirst");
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
    constexpr int kStretches = static_cast<int>(Backend::ChatService::kSteadyGrains);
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
