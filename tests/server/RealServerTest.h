#pragma once

#include <gmock/gmock.h>

#include "PlayerMirror.h"
#include "app/services/InAppPurchaseManager.h"
#include "framework/LoginManager.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"
#include "support/ScreenTest.h"
#include "support/ServerProcess.h"
#include "tables/rows/ShopTables.h"

using namespace Config;

/// The client against the real server, signed in to a new account. A reply that the client cannot read, or a request
/// that the server cannot, is a logged error and fails the test.
class RealServerTest : public ScreenTest {
protected:
    RealServerTest() {
        Settings::Current().serverUrl = server.Address();
        LoginManager::Instance().user = AuthUser{.uid = "0123456789abcdef0123456789abcdef"};
        data.InitUserData();
        data.LoadApplicationData();
        // A reply may open a timed offer, which asks the store for its price.
        GameRoot::Instance().InAppManager().InitializePurchasing();
        network.SendCreatUserAccount("Ada");
        Settle();
    }

    void BeforeFrame() override { server.SetTime(UtcNow()); }

    void Settle() {
        WaitUntil([this] { return network.IsIdle(); }, "the last reply");
    }

    void SendEveryList() {
        ::SendEveryList(network);
        Settle();
    }

    TemporaryFolder serverData;
    ServerProcess server{{.dataFolder = serverData.Path(), .now = UtcNow()}};
    UserDataSystem& data = GameRoot::Instance().UserData();
    WebNetworkManager& network = WebNetworkManager::Instance();
};
