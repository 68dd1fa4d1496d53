// Every screen that the game registers opens in a running game, shows, and closes again.

#include "framework/GameRoot.h"
#include "framework/screens/UIBase.h"
#include "framework/screens/UISystem.h"
#include "support/GameTest.h"

namespace {

/// Long enough for a screen to get its replies and ease in, or out.
constexpr double kSettleSeconds = 1;

TEST_F(GameTest, EveryRegisteredScreenOpensAndClosesInTheRunningGame) {
    SignIn();
    Zun::UISystem& screens = GameRoot::Instance().UISystem();
    for (const auto& entry : Zun::ScreenRegistry::All()) {
        // The HUD screens are open already and never close.
        if (entry.attribute.Hud) continue;
        SCOPED_TRACE(entry.className);
        screens.OpenUI(*entry.type);
        Wait(kSettleSeconds);
        const Zun::UIBase* screen = screens.GetUI(*entry.type);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsShown());
        screens.CloseUI(*entry.type);
        Wait(kSettleSeconds);
        EXPECT_FALSE(screen->IsShown());
    }
}

}  // namespace
