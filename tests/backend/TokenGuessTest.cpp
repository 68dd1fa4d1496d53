#include <deque>

#include "backend/TokenGuard.h"
#include "tests/backend/ServerTest.h"
#include "tests/backend/http/RawChatPeer.h"

namespace {

using Backend::TokenGuard;

class TokenGuessTest : public ServerTest {
protected:
    /// The status of a load of the account, on a connection of its own, as an outsider would send it.
    int Load(int userIdx, int token) {
        const std::string target = fmt::format("/v0/user/GetUserItemList?&UserIDX={}&Token={}", userIdx, token);
        return HttpConnection(server->Port())
            .Request("POST", target, Value{{"UserIDX", userIdx}}.ToMessagePack())
            .status;
    }

    bool ChatAdmits(int userIdx, int token) { return RawChatPeer(server->Port()).Admits(userIdx, token); }
};

TEST_F(TokenGuessTest, GuessesAtOneAccountStopBeingComparedWhileItsPlayerPlaysOn) {
    ApiPlayer other(server->Port(), "Brin");
    other.SignUp();
    ASSERT_TRUE(ChatAdmits(player.id, player.token));

    constexpr int kGuesses = 2 * TokenGuard::kRefusalsPerAccount;
    for (int i = 1; i <= kGuesses; ++i) {
        EXPECT_EQ(i % 2 ? Load(player.id, player.token + i) : ChatAdmits(player.id, player.token + i) ? 200 : 600, 600);
    }
    EXPECT_EQ(Load(player.id, player.token), 600) << "a right guess past the share was compared";
    EXPECT_FALSE(ChatAdmits(player.id, player.token)) << "a right guess past the share was compared";

    EXPECT_EQ(Try("GetUserItemList"), SUCCESS) << "the player's own game was refused";
    EXPECT_EQ(Load(other.id, other.token), 200);
    EXPECT_TRUE(ChatAdmits(other.id, other.token));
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

    // The game may open a new connection, and its chat always does.
    EXPECT_EQ(Load(player.id, player.token), 200);
    EXPECT_TRUE(ChatAdmits(player.id, player.token));
    EXPECT_EQ(Load(others[0].id, others[0].token), 200);
}

/// The guard on a clock of its own.
class TokenGuardTest : public testing::Test {
protected:
    static constexpr int kAccount = 7;
    static constexpr int kToken = 1234;
    static constexpr std::uint64_t kOutsider = 0;

    /// Refuses `count` wrong tokens for `account`.
    void Guess(int account, int count) {
        for (int i = 1; i <= count; ++i) EXPECT_FALSE(guard.Admits(account, kToken, kToken + i, kOutsider));
    }

    TokenGuard::Clock::time_point now{std::chrono::hours(1)};
    TokenGuard guard{[this] { return now; }};
};

TEST_F(TokenGuardTest, AnAccountsShareRefillsWithTime) {
    Guess(kAccount, TokenGuard::kRefusalsPerAccount);
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken, kOutsider));
    EXPECT_TRUE(guard.Admits(kAccount + 1, kToken, kToken, kOutsider)) << "another account was held back";
    now += TokenGuard::kPerAccountInterval;
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kOutsider));
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken + 1, kOutsider));
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken, kOutsider)) << "one interval gave back more than one";
}

TEST_F(TokenGuardTest, TheConnectionsThatCarriedTheRightTokenAreComparedUntilTheNextSignIn) {
    constexpr std::uint64_t kGame = 5;
    constexpr std::uint64_t kSignIn = 6;
    guard.Issued(kAccount, kToken, kSignIn);
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kGame));
    Guess(kAccount, TokenGuard::kRefusalsPerAccount);
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kGame));
    EXPECT_TRUE(guard.Admits(kAccount, kToken, kToken, kSignIn));
    EXPECT_FALSE(guard.Admits(kAccount, kToken, kToken, kGame + 2));

    // A sign-in elsewhere: the old connections carried the old token.
    EXPECT_FALSE(guard.Admits(kAccount, kToken + 1, kToken + 1, kGame));
    guard.Issued(kAccount, kToken + 1, kGame + 2);
    EXPECT_TRUE(guard.Admits(kAccount, kToken + 1, kToken + 1, kGame + 2));
}

TEST_F(TokenGuardTest, PastTheShareOfAllAccountsOnlyPlayersWhoPlayAreCompared) {
    constexpr int kPlaying = 100;
    constexpr int kIdle = 101;
    constexpr int kIdleOnItsOwnConnection = 102;
    for (const int account : {kPlaying, kIdle, kIdleOnItsOwnConnection}) guard.Issued(account, kToken, account);
    now += TokenGuard::kPlaying;
    EXPECT_TRUE(guard.Admits(kPlaying, kToken, kToken, kPlaying));

    const int accounts = TokenGuard::kRefusalsAtOnce / (TokenGuard::kRefusalsPerAccount - 1) + 1;
    for (int account = 0; account < accounts; ++account) Guess(account, TokenGuard::kRefusalsPerAccount - 1);
    EXPECT_TRUE(guard.Admits(kPlaying, kToken, kToken, kOutsider));
    EXPECT_FALSE(guard.Admits(kIdle, kToken, kToken, kOutsider));
    EXPECT_TRUE(guard.Admits(kIdleOnItsOwnConnection, kToken, kToken, kIdleOnItsOwnConnection));
    now += TokenGuard::kInterval;
    EXPECT_TRUE(guard.Admits(kIdle, kToken, kToken, kOutsider));
}

}  // namespace
