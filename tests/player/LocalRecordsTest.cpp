/*
 * Checks that the settings kept on the device come back after a second load and that unreadable
 * ones give way to defaults. The data travels as JSON strings under the Preferences keys "Option",
 * "PlayUser" and "Device". LoadApplicationData turns them into fields of the user data, and also
 * sets the language and the server that LoginManager holds, so the tests look at both ends.
 */
#include "engine/core/Preferences.h"
#include "framework/LocalizeExtention.h"
#include "framework/LoginManager.h"
#include "framework/UtilityUI.h"
#include "player/PlayerTest.h"

using namespace Config;

namespace {

using LocalRecordsTest = PlayerTest;

TEST_F(LocalRecordsTest, AFirstStartSavesTheDefaults) {
    Data().LoadApplicationData();
    // The whole string is compared, so a renamed field, another order or another default fails
    // here.
    EXPECT_EQ(Preferences::Current().GetString("PlayUser"),
              R"({"LastNoticeVersion":{"Value":0,"HasValue":true},"IsInit":false,"UserTalkingOrder":{}})");
    EXPECT_EQ(Preferences::Current().GetString("Device"),
              R"({"IsLogOut":{"Value":false,"HasValue":true},"Server":{"Value":0,"HasValue":true},"IsInit":false})");
    EXPECT_EQ(Data().Language, UtilityUI::GetDeviceLanguage());
    EXPECT_EQ(LoginManager::Instance().Server, TYPE_SERVER::GlOBAL);
}

TEST_F(LocalRecordsTest, SettingsSurviveARestart) {
    Data().LoadApplicationData();
    Data().OptionData.OptionBGM.Set(false);
    // Picks a language other than the current one, so that loading the device's default cannot
    // pass for loading the saved choice.
    Data().SettingAndSaveLanguage(Data().Language == Language::th ? Language::de : Language::th);
    const Language chosen = Data().Language;
    Data().SettingBattleAuto();
    Data().PlayUserData.UserTalkingOrder[3] = 2;
    Data().SetNoticeInfo(4, "Hello");
    Data().DeviceData.Server.Set(TYPE_SERVER::KR);
    Data().SaveDeviceData();

    ResetScene();
    Data().LoadApplicationData();
    EXPECT_EQ(Zun::LocalizeExtention::GetLanguage(), chosen);
    EXPECT_FALSE(Data().OptionData.OptionBGM.Get());
    EXPECT_FALSE(Data().PlayOptionData.OptionBattleAuto.Get());
    EXPECT_EQ(Data().PlayUserData.UserTalkingOrder[3], 2);
    EXPECT_EQ(Data().PlayUserData.LastNoticeVersion.Get(), 4);
    EXPECT_EQ(LoginManager::Instance().Server, TYPE_SERVER::KR);
}

TEST_F(LocalRecordsTest, AnUnreadableRecordGivesTheDefaultsWhole) {
    // The last two records hold a readable OptionBGM of false beside a language number that is
    // refused, 9 or -1. The music is still expected to be on, because one bad field discards the
    // whole record.
    for (const char* saved : {"", "{\"OptionBGM\":", "[1]", R"({"OptionBGM":false})",
                              R"({"OptionBGM":{"Value":false},"OptionLanguage":{"Value":9}})",
                              R"({"OptionBGM":{"Value":false},"OptionLanguage":{"Value":-1}})"}) {
        Preferences::Current().SetString("Option", saved);
        Data().LoadOptionData();
        EXPECT_TRUE(Data().OptionData.OptionBGM.Get()) << saved;
        EXPECT_EQ(Data().Language, UtilityUI::GetDeviceLanguage()) << saved;
    }
    // Server 3 is refused and read as NONE, and "x" cannot be a key of a map that is keyed by
    // numbers.
    Preferences::Current().SetString("Device", R"({"Server":{"Value":3}})");
    Preferences::Current().SetString("PlayUser", R"({"UserTalkingOrder":{"x":1}})");
    Data().LoadApplicationData();
    EXPECT_EQ(Data().DeviceData.Server.Get(), TYPE_SERVER::NONE);
    EXPECT_TRUE(Data().PlayUserData.UserTalkingOrder.empty());
}

}  // namespace
