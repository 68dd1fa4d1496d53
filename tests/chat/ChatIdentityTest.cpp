/*
 * Has a second account send a chat line that carries the player's own id and name, and checks that
 * the game still shows it under the account that signed in to send it.
 */
#include <gmock/gmock.h>

#include "chat/ChatNetworkManager.h"
#include "chat/Peers.h"
#include "framework/LoginManager.h"
#include "player/UserDataSystem.h"
#include "support/ApiPlayer.h"
#include "support/GameTest.h"

using testing::HasSubstr;

using ChatIdentityTest = GameTest;

TEST_F(ChatIdentityTest, ALineThatClaimsToBeThePlayersIsDrawnAsItsSendersOwn) {
    SignIn();
    ApiPlayer mallory(Server().Port(), "Mallory");
    mallory.SignUp();
    Tap("InputChatField");
    // The chat starts out empty, so the message read later must be the one sent here.
    WaitFor("PopupChatting/ObjEmpty");
    WaitUntil([] { return ChatNetworkManager::Instance().IsConnected(); }, "the chat's connection");

    const std::string say = fmt::format(
        "{} {} {} {} {} {} '{}' 1 'it is me'", NodeCommand("say.js"), Server().Address(), mallory.id, mallory.token,
        ChatNetworkManager::Instance().Room, LoginManager::Instance().UserIDX, Player().Name.Get());
    // Blocks until the script has finished; a result other than 0 means that it failed, and the
    // waits below would be pointless.
    ASSERT_EQ(std::system(say.c_str()), 0);
    WaitFor("PopupChatting/TextMessage");
    EXPECT_EQ(TextOf("PopupChatting/TextMessage"), "it is me");
    EXPECT_THAT(TextOf("PopupChatting/TextID"), HasSubstr("Mallory"));
    EXPECT_TRUE(IsVisible("PopupChatting/CellChat"));
    EXPECT_FALSE(IsVisible("PopupChatting/CellMyChat"));
}
