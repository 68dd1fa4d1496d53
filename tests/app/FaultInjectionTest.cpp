#include "engine/net/HttpClient.h"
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
