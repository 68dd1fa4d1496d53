#include "framework/LocalizeExtention.h"
#include "framework/LoginManager.h"
#include "framework/UtilityUI.h"
#include "player/UserDataSystem.h"
#include "player/local/SaveLoadHelper.h"

using namespace Config;
using SaveLoadHelper::PrefsDataSave;

namespace {

/// Copies the saved record into the live one, whose subscribers stay. A record that cannot be read whole is not used.
template <class Record>
bool LoadInto(Record& live, std::string_view key) {
    const auto saved = SaveLoadHelper::PrefsDataLoad<Record>(key);
    if (saved) live.Read(saved->ToValue());
    return saved != nullptr;
}

}  // namespace

void UserDataSystem::LoadApplicationData() {
    if (!DeviceData.IsInit) {
        LoadDeviceData();
        DeviceData.Server.Subscribe(this, [this] { SetServerInfo(); });
    }
    if (!OptionData.IsInit) LoadOptionData();
    if (!PlayOptionData.IsInit) LoadPlayOptionData();
    if (!PlayUserData.IsInit) LoadPlayUserData();
}

void UserDataSystem::LoadOptionData() {
    if (LoadInto(OptionData, KEY_PLAYERPREFS_OPTION)) {
        SettingLanguage(OptionData.OptionLanguage.Get());
    } else {
        SettingLanguage(UtilityUI::GetDeviceLanguage());
        SaveOptionData();
    }
    OptionData.IsInit = true;
}

void UserDataSystem::LoadPlayOptionData() {
    if (!LoadInto(PlayOptionData, KEY_PLAYERPREFS_PLAY_OPTION)) SavePlayOptionData();
    PlayOptionData.IsInit = true;
}

void UserDataSystem::LoadPlayUserData() {
    if (!LoadInto(PlayUserData, KEY_PLAYERPREFS_PLAY_USER)) SavePlayUserData();
    PlayUserData.IsInit = true;
}

void UserDataSystem::LoadDeviceData() {
    if (!LoadInto(DeviceData, KEY_PLAYERPREFS_DEVICE)) SaveDeviceData();
    DeviceData.IsInit = true;
}

void UserDataSystem::SaveOptionData() const {
    PrefsDataSave(KEY_PLAYERPREFS_OPTION, OptionData);
}

void UserDataSystem::SavePlayOptionData() const {
    PrefsDataSave(KEY_PLAYERPREFS_PLAY_OPTION, PlayOptionData);
}

void UserDataSystem::SavePlayUserData() const {
    PrefsDataSave(KEY_PLAYERPREFS_PLAY_USER, PlayUserData);
}

void UserDataSystem::SaveDeviceData() const {
    PrefsDataSave(KEY_PLAYERPREFS_DEVICE, DeviceData);
}

void UserDataSystem::SettingAndSaveLanguage(Config::Language language) {
    if (language == OptionData.OptionLanguage.Get()) return;
    SettingLanguage(language);
    SaveOptionData();
}

void UserDataSystem::SettingLanguage(Config::Language language) {
    Language = language;
    Zun::LocalizeExtention::SetLanguage(language);
    OptionData.OptionLanguage.Set(language);
}

void UserDataSystem::SetServerInfo() {
    const TYPE_SERVER server = DeviceData.Server.Get();
    LoginManager::Instance().Server = server == TYPE_SERVER::NONE ? DEFAULT_SERVER : server;
}

void UserDataSystem::SettingBattleRepeat(bool value) {
    PlayOptionData.OptionBattleRepeat.Set(value);
    SavePlayOptionData();
}

void UserDataSystem::SettingBattleAuto() {
    PlayOptionData.OptionBattleAuto.Set(!PlayOptionData.OptionBattleAuto.Get());
    SavePlayOptionData();
}

void UserDataSystem::SettingEquipmentEvolution(bool value) {
    PlayOptionData.OptionEquipmentEvolution.Set(value);
    SavePlayOptionData();
}

void UserDataSystem::SettingDeathGuide(bool value) {
    PlayOptionData.OptionDeathGuide.Set(value);
    SavePlayOptionData();
}
