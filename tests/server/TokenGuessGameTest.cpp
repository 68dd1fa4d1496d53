#include "framework/LoginManager.h"
#include "support/GameTest.h"
#include "support/HttpConnection.h"

namespace {

/// Far more wrong tokens than the server lets anyone send for one account in a minute.
constexpr int kGuesses = 32;
/// Long enough for the battle to report its kills.
constexpr double kPlaySeconds = 20;

/// The real game, while an outsider who read the player's index in the chat guesses at the player's token, each
/// guess on a new connection.
class TokenGuessGameTest : public GameTest {
protected:
    void GuessAtThePlayersToken() {
        const LoginManager& login = LoginManager::Instance();
        for (int i = 1; i <= kGuesses; ++i) {
            const std::string target =
                fmt::format("/v0/user/GetUserItemList?&UserIDX={}&Token={}", login.UserIDX, login.UserToken ^ i);
            const Value body{{"UserIDX", login.UserIDX}};
            EXPECT_EQ(HttpConnection(Server().Port()).Request("POST", target, body.ToMessagePack()).status, 600);
        }
    }

    void SayInTheChat(const std::string& line) {
        Tap("InputChatField");
        WaitFor("PopupChatting/ObjEmpty");
        Wait(1);
        Tap("InputChating");
        Type(line);
        Tap("BtnSend");
    }
};

TEST_F(TokenGuessGameTest, TheGamePlaysAndChatsOnWhileAnOutsiderGuessesAtItsToken) {
    SignIn();
    GuessAtThePlayersToken();
    // The next start signs in again, on new connections; the outsider guesses on at the new token.
    Restart();
    SignIn();
    GuessAtThePlayersToken();

    Pass(kPlaySeconds);
    WaitForRequests();
    SayInTheChat("still here");
    WaitFor("PopupChatting/TextMessage");
    EXPECT_EQ(TextOf("PopupChatting/TextMessage"), "still here");
}

}  // namespace
