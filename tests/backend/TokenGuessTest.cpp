#include <deque>

#include "backend/TokenGuard.h"
#include "framework/api/SignInKey.h"
#include "framework/config/ChatProtocol.h"
#include "tests/backend/ServerTest.h"
#include "tests/backend/http/RawChatPeer.h"

namespace {

using Backend::TokenGuard;

class TokenGuessTest : public ServerTest {
protected:
    /// The status of a load of the account, on a connection of its own, as an outsider would send it: with no key, or
    /// one made from a user id of the outsider's guessing.
    int Load(int userIdx, int token, std::string_view key = "") {
        const std::string target =
            fmt::format("/v0/user/GetUserItemList?&UserIDX={}&Token={}&Key={}", userIdx, token, key);
        return HttpConnection(server->Port())
            .Request("POST", target, Value{{"UserIDX", userIdx}}.ToMessagePack())
            .status;
    }

    bool ChatAdmits(int userIdx, int token) { return RawChatPeer(server->Port()).Admits(userIdx, token); }

    /// Twice the account's share of wrong tokens, each on a new connection: to the chat, and to the game's requests
    /// without a key and with a forged one.
    void GuessPastItsShare(int userIdx, int token) {
        for (int i = 1; i <= 2 * TokenGuard::kRefusalsPerAccount; ++i) {
            const int wrong = token ^ i;
            switch (i % 3) {
                case 0: EXPECT_FALSE(ChatAdmits(userIdx, wrong)); break;
                case 1: EXPECT_EQ(Load(userIdx, wrong), 600); break;
                default: EXPECT_EQ(Load(userIdx, wrong, Forged(wrong)), 600);
            }
        }
    }
    static std::string Forged(int token) { return Api::SignInKey("Eve", token); }

    /// The status of a load by the player, on the player's own connection.
    static int Load(ApiPlayer& who) {
        return who.Post("GetUserItemList", Value{{"UserIDX", who.id}}.ToMessagePack()).status;
    }
    /// The same on a new connection of the player's.
    static int LoadAnew(const ApiPlayer& who) {
        ApiPlayer anew = who.OnNewConnection();
        return Load(anew);
    }
    bool ChatAdmits(const ApiPlayer& who) { return RawChatPeer(server->Port()).Admits(who.ChatCredentials()); }
};

/// Whether the chat still hears the peer: a line that it refuses ends the connection.
bool IsHeard(RawChatPeer& peer, const ApiPlayer& who) {
    const Value::Array line{"COMMON-01", who.id, "Ada", 1, "still here?"};
    peer.Send(SocketIo::Packet::Event(ChatProtocol::kMessage, line).Encode());
    std::optional<SocketIo::Packet> answer = peer.Next();
    while (answer && answer->kind == SocketIo::Kind::Ping) answer = peer.Next();
    return answer.has_value();
}

TEST_F(TokenGuessTest, GuessesAtOneAccountStopBeingComparedWhileItsPlayerPlaysOn) {
    ApiPlayer other(server->Port(), "Brin");
    other.SignUp();
    ASSERT_TRUE(ChatAdmits(player.id, player.token));

    GuessPastItsShare(player.id, player.token);
    EXPECT_EQ(Load(player.id, player.token), 600) << "a right guess past the share was compared";
    EXPECT_EQ(Load(player.id, player.token, Forged(player.token)), 600) << "a forged key was taken";
    EXPECT_FALSE(ChatAdmits(player.id, player.token)) << "a right guess past the share was compared";

    EXPECT_EQ(Try("GetUserItemList"), SUCCESS) << "the player's own game was refused";
    EXPECT_EQ(Load(other.id, other.token), 200);
    EXPECT_TRUE(ChatAdmits(other.id, other.token));
}

TEST_F(TokenGuessTest, AnAccountsShareIsEightUnkeyedGuessesCompared) {
    // The share that players and their older games are promised; the guard's own constant is what is under test.
    constexpr int kShare = 8;
    for (int i = 1; i < kShare; ++i) ASSERT_EQ(Load(player.id, player.token ^ i), 600);
    EXPECT_EQ(Load(player.id, player.token), 200) << "the last guess of the share was refused unseen";
    EXPECT_EQ(Load(player.id, player.token ^ kShare), 600);
    EXPECT_EQ(Load(player.id, player.token), 600) << "a guess past the share was compared";
}

TEST_F(TokenGuessTest, GuessesSpreadOverAccountsLeaveThePlayersWhoPlayAlone) {
    // Each account within its own share, and all of them past the share of all accounts together.
    constexpr int kAccounts = 10;
    constexpr int kEach = TokenGuard::kRefusalsPerAccount - 1;
    static_assert(kAccounts * kEach > TokenGuard::kRefusalsAtOnce);
    std::deque<ApiPlayer> others;
    for (int i = 0; i < kAccounts; ++i) others.emplace_back(server->Port(), fmt::format("Other{}", i)).SignUp();
    for (const ApiPlayer& other : others) {
        for (int i = 1; i <= kEach; ++i) EXPECT_EQ(Load(other.id, other.token + i), 600);
    }

    // Even an older game, which sends its token without a key, on a new connection and in its chat.
    EXPECT_EQ(Load(player.id, player.token), 200);
    EXPECT_TRUE(ChatAdmits(player.id, player.token));
    EXPECT_EQ(Load(others[0].id, others[0].token), 200);
}

TEST_F(TokenGuessTest, GuessesAtOneAccountNeverTurnAwayItsPlayerOnANewConnection) {
    // The outsider read the player's index in the chat.
    GuessPastItsShare(player.id, player.token);
    EXPECT_EQ(LoadAnew(player), 200) << "a retry on a new connection";
    EXPECT_TRUE(ChatAdmits(player)) << "the chat, which always connects anew";

    // Turned away or not, the game may sign in again; the outsider guesses on at the new token.
    player.SignIn();
    GuessPastItsShare(player.id, player.token);
    EXPECT_EQ(LoadAnew(player), 200) << "a new connection after a new sign-in";
    EXPECT_TRUE(ChatAdmits(player)) << "the chat after a new sign-in";
    EXPECT_EQ(Load(player), 200) << "the connection that signed in";
}

TEST_F(TokenGuessTest, GuessesAtOneAccountNeverTurnAwayTheConnectionThatSignedInAfterNewerOnesOfItsOwn) {
    // The chat connects anew each time it opens, and the game may open more connections of its own.
    constexpr int kNewerConnections = 8;
    for (int i = 0; i < kNewerConnections; ++i) {
        EXPECT_EQ(LoadAnew(player), 200);
        EXPECT_TRUE(ChatAdmits(player));
    }
    GuessPastItsShare(player.id, player.token);
    EXPECT_EQ(Load(player), 200);
}

TEST_F(TokenGuessTest, AfterANewSignInTheOldConnectionsAreTurnedAwayAndCostTheNewOnesNothing) {
    RawChatPeer oldChat(server->Port());
    ASSERT_TRUE(oldChat.Admits(player.ChatCredentials()));
    // A second copy of the game signs in on the same account.
    ApiPlayer copy = player.OnNewConnection();
    copy.SignIn();

    // The first copy tries each request four times, over and over, before it shows that another device signed in.
    constexpr int kRetries = 4 * TokenGuard::kRefusalsPerAccount;
    for (int i = 0; i < kRetries; ++i) EXPECT_EQ(Load(player), 600) << "the old token was taken";
    EXPECT_FALSE(IsHeard(oldChat, player)) << "the old token chatted on";

    EXPECT_EQ(Load(copy), 200);
    EXPECT_EQ(LoadAnew(copy), 200) << "the old copy's retries shut out the new one";
    EXPECT_EQ(Load(copy.id, copy.token), 200) << "the old copy's retries spent the account's share of wrong tokens";
    EXPECT_TRUE(ChatAdmits(copy));

    // The first copy signs in again on the connection that it kept, and takes the account back.
    player.SignIn();
    EXPECT_EQ(Load(player), 200);
    EXPECT_EQ(Load(copy), 600);
}

/// The guard on a clock of its own.
class TokenGuardTest : public testing::Test {
protected:
    static constexpr int kAccount = 7;
    static constexpr int kToken = 1234;
    static constexpr bool kKeyed = true;
    static constexpr bool kUnkeyed = false;

    /// Refuses `count` wrong tokens for `account`, without their key.
    void Guess(int account, int count) {
        for (int i = 1; i <= count; ++i) EXPECT_FALSE(guard.Admits(account, kToken, kToken + i, kUnkeyed));
    }

    TokenGuard::Clock::time_point now{std::chrono::hours(1)};
    TokenGuard guard{[this] { return now; }};
};

TEST_F(TokenGuardTest, AnAccountsShareRefillsWithTime) {
    Guess(kAccount, TokenGuard::kRefusalsPerAccount);
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken, kUnkeyed));
    EXPECT_TRUE(guard.Admits(kAccount + 1, kToken, kToken, kUnkeyed)) << "another account was held back";
    now += TokenGuard::kPerAccountInterval;
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kUnkeyed));
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken + 1, kUnkeyed));
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken, kUnkeyed)) << "one interval gave back more than one";
}

TEST_F(TokenGuardTest, ATokenWithItsKeyIsAlwaysComparedAndCostsNothingWhenWrong) {
    constexpr int kIdle = 100;
    Guess(kAccount, TokenGuard::kRefusalsPerAccount);
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kKeyed));
    EXPECT_FALSE(guard.Admits(kAccount, kToken, std::nullopt, kKeyed));

    // The token of an older sign-in, from a copy of the game that a newer one replaced, however often it retries.
    for (int i = 0; i < TokenGuard::kRefusalsAtOnce; ++i)
        EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken - 1, kKeyed));
    EXPECT_TRUE(guard.Admits(kIdle, kToken, kToken, kUnkeyed)) << "the retries spent the share of all accounts";
    now += TokenGuard::kPerAccountInterval;
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kUnkeyed)) << "the retries spent the account's share";
}

TEST_F(TokenGuardTest, PastTheShareOfAllAccountsOnlyPlayersWhoPlayAreCompared) {
    constexpr int kPlaying = 100;
    constexpr int kIdle = 101;
    constexpr int kIdleWithItsKey = 102;
    for (const int account : {kPlaying, kIdle, kIdleWithItsKey}) guard.Issued(account);
    now += TokenGuard::kPlaying;
    EXPECT_TRUE(guard.Admits(kPlaying, kToken, kToken, kUnkeyed));

    const int accounts = TokenGuard::kRefusalsAtOnce / (TokenGuard::kRefusalsPerAccount - 1) + 1;
    for (int account = 0; account < accounts; ++account) Guess(account, TokenGuard::kRefusalsPerAccount - 1);
    EXPECT_TRUE(guard.Admits(kPlaying, kToken, kToken, kUnkeyed));
    EXPECT_FALSE(guard.Admits(kIdle, kToken, kToken, kUnkeyed));
    EXPECT_TRUE(guard.Admits(kIdleWithItsKey, kToken, kToken, kKeyed));
    now += TokenGuard::kInterval;
    EXPECT_TRUE(guard.Admits(kIdle, kToken, kToken, kUnkeyed));
}

}  // namespace
