#include "battle/controller/InGameController.h"
#include "engine/host/Application.h"
#include "engine/net/HttpClient.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "server/WebNetworkManager.h"
#include "support/GameTest.h"

// The monkey botches requests as they go out; what it lets go unanswered must end with that request's attempts, or a
// later sound request of the same kind is let time out, and a slow machine turns that into a failed sign-in.
TEST_F(GameTest, AFaultInjectedAsARequestGoesOutEndsWithThatRequest) {
    SignIn();
    for (const char* how : {"timeout", "lost-reply", "garbage"}) {
        bool injected = false;
        Lifetime watch;
        HttpClient::Current().OnSend.Subscribe(watch, [&](const HttpRequest& request) {
            if (injected || request.url.find("/LevelHero") == std::string::npos) return;
            injected = true;
            FailRequestBeingSent(how);
        });
        WebNetworkManager::Instance().SendLevelHero(1);
        WaitForRequests();
        EXPECT_TRUE(injected);
        EXPECT_EQ(SilentAttemptsLeft("LevelHero"), 0) << how;
    }
}

// A second after the player confirms leaving, the app locks the screen and quits. When a status that ends the game
// comes in that second, the monkey signs in again at once, and the quit comes during that sign-in, which must then
// start the game again as its player would, rather than wait on the locked title page.
TEST_F(GameTest, ASignInStartsAgainAGameThatQuitsOnTheWay) {
    SignIn();
    Back();
    Tap("PopupAlert/BtnConfirm");
    InGameController::Instance().ClearGame();
    SignIn();
    EXPECT_FALSE(Application::Current().QuitRequested());
    EXPECT_FALSE(GameRoot::Instance().UISystem().IsLocked());
}
