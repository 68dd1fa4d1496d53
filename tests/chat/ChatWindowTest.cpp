/*
 * Checks the player's side of chat: which lines the send detectors refuse, how repetition mutes
 * the sender, and which received lines the chat popup shows. Receive emits straight on the
 * manager's callback, so these tests need no server and a line reaches whatever Chat::Wire has
 * subscribed.
 */
#include <gmock/gmock.h>

#include "chat/ChatHelper.h"
#include "chat/ChatNetworkManager.h"
#include "chat/ChatWiring.h"
#include "chat/PopupChatting.h"
#include "framework/LoginManager.h"
#include "player/store/PlayerMessages.h"
#include "support/ScreenTest.h"
#include "tables/rows/Define.h"
#include "tables/rows/TextTables.h"

using namespace GorvaneHelpers::ChatHelper;

namespace {

constexpr int kMe = 1;

class ChatWindowTest : public ScreenTest {
protected:
    ChatWindowTest() { LoginManager::Instance().UserIDX = kMe; }

    static bool Refuses(std::string text) { return Detection<SendDetectorGroup>({kMe, "Me", 0, std::move(text)}); }
    static void Receive(const ChatMessageData& line) {
        ChatNetworkManager::Instance().OnCallbackChatFilteredMessager.Emit(line);
    }
    static size_t Rows() { return NodeQuery::FindVisible("PopupChatting/TextMessage").size(); }
};

TEST_F(ChatWindowTest, LongOrForbiddenLinesAreNotSent) {
    const std::string forbidden = Zun::GetTable<Zun::ProfanityFilter>().KeyList().front();
    EXPECT_FALSE(Refuses(std::string(500, '.')));
    EXPECT_TRUE(Refuses(std::string(501, '.')));
    EXPECT_TRUE(Refuses("un" + forbidden + "able"));
    EXPECT_TRUE(Refuses("SHOW_TEST_PNL"));
}

TEST_F(ChatWindowTest, RepeatingALineMutesForAWhile) {
    // Leaves the player one line short of the limit: with a value of 3 the loop sends two, and the
    // third, below, mutes.
    for (int sent = 1; sent < Zun::Define::Int("chat_ban_value"); ++sent) {
        Wait(3);
        EXPECT_FALSE(Refuses("again"));
    }
    EXPECT_TRUE(Refuses("again"));
    // Stops 1.5 s before the mute ends; the Wait(2) further down then lands half a second after
    // it.
    Wait(Zun::Define::Int("chat_ban_time") - 1.5);
    EXPECT_TRUE(Refuses("something else"));
    Wait(2);
    EXPECT_FALSE(Refuses("something else"));
}

TEST_F(ChatWindowTest, ShowsTheLatestLinesLiterallyAndOnceAfterASecondSignIn) {
    Screens().PreLoadUI<PopupChatting>();
    Step();
    Chat::Wire();
    // A subscription that outlived the first session would show each line twice, and the count of
    // one row below would fail.
    GameRoot::Instance().EndSession();
    Chat::Wire();
    Screens().OpenUI<PopupChatting>();
    Wait(0.5);

    UserData<PlayerMessages>().SetUserChatBan(9, "Pest");
    Receive({9, "Pest", 0, "blocked"});
    Receive({2, "<#f00000>Ann", 1, "<color=red>hi</color>"});
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(TextOf("PopupChatting/TextID"), "[#1] <#f00000>Ann");
    EXPECT_EQ(TextOf("PopupChatting/TextMessage"), "<color=red>hi</color>");

    // These 21 lines push out the earlier "hi", so the first row left is "2".
    for (int line = 2; line <= 22; ++line) Receive({line % 3, "Bob", 0, std::to_string(line)});
    EXPECT_EQ(Rows(), 21);
    EXPECT_EQ(TextOf("PopupChatting/TextMessage"), "2");
}

}  // namespace
