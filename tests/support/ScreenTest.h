#pragma once

#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "support/HarnessTest.h"
#include "tables/Tables.h"

/// The app root with the shipped tables, in English, but not booted and with no server.
class ScreenTest : public EngineTest {
protected:
    ScreenTest() {
        Zun::Tables::Create();
        Zun::LocalizeExtention::SetLanguage(Config::Language::en);
        GameRoot::Instance();
    }
    ~ScreenTest() override { Zun::Tables::Release(); }

    static Zun::UISystem& Screens() { return GameRoot::Instance().UISystem(); }
};
