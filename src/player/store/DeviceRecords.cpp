/*
 * Loads four records from the device's preferences, each under its own key, and writes a record
 * back whole when one of its settings changes. The `IsInit` flags keep `LoadApplicationData` from
 * loading a record twice. The language lives in `Language`, in the localisation and in the option
 * record, and `SettingLanguage` keeps the three in step.
 */
#include "player/store/DeviceRecords.h"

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
    // A false result tells the caller that the live record still has its former values, which the
    // caller then saves.
    const auto saved = SaveLoadHelper::PrefsDataLoad<Record>(key);
    if (saved) live.Read(saved->ToValue());
    return saved != nullptr;
}

}  // namespace

UserDataSystem& DeviceRecords::Whole() {
    // The cast is unchecked and holds because this object is a base part of a `UserDataSystem`.
    return static_cast<UserDataSystem&>(*this);
}

void DeviceRecords::LoadApplicationData() {
    // The subscription sits inside the check, so a second call does not subscribe again. Calling
    // `LoadDeviceData` directly sets `IsInit` without subscribing.
    if (!DeviceData.IsInit) {
        LoadDeviceData();
        DeviceData.Server.Subscribe(&Whole(), [this] { SetServerInfo(); });
    }
    if (!OptionData.IsInit) LoadOptionData();
    if (!PlayOptionData.IsInit) LoadPlayOptionData();
    if (!PlayUserData.IsInit) LoadPlayUserData();
}

void DeviceRecords::LoadOptionData() {
    if (LoadInto(OptionData, KEY_PLAYERPREFS_OPTION)) {
        // Reading the record fills in the option alone; this call carries it on to `Language` and
        // the localisation.
        SettingLanguage(OptionData.OptionLanguage.Get());
    } else {
        // The device's language goes into the record before the save, so the first stored record
        // already has it.
        SettingLanguage(UtilityUI::GetDeviceLanguage());
        SaveOptionData();
    }
    OptionData.IsInit = true;
}

void DeviceRecords::LoadPlayOptionData() {
    if (!LoadInto(PlayOptionData, KEY_PLAYERPREFS_PLAY_OPTION)) SavePlayOptionData();
    PlayOptionData.IsInit = true;
}

void DeviceRecords::LoadPlayUserData() {
    if (!LoadInto(PlayUserData, KEY_PLAYERPREFS_PLAY_USER)) SavePlayUserData();
    PlayUserData.IsInit = true;
}

void DeviceRecords::LoadDeviceData() {
    if (!LoadInto(DeviceData, KEY_PLAYERPREFS_DEVICE)) SaveDeviceData();
    DeviceData.IsInit = true;
}

void DeviceRecords::SaveOptionData() const {
    PrefsDataSave(KEY_PLAYERPREFS_OPTION, OptionData);
}

void DeviceRecords::SavePlayOptionData() const {
    PrefsDataSave(KEY_PLAYERPREFS_PLAY_OPTION, PlayOptionData);
}

void DeviceRecords::SavePlayUserData() const {
    PrefsDataSave(KEY_PLAYERPREFS_PLAY_USER, PlayUserData);
}

void DeviceRecords::SaveDeviceData() const {
    PrefsDataSave(KEY_PLAYERPREFS_DEVICE, DeviceData);
}

void DeviceRecords::SettingAndSaveLanguage(Config::Language language) {
    // Choosing the language already in use neither reloads the localisation nor writes to the
    // device.
    if (language == OptionData.OptionLanguage.Get()) return;
    SettingLanguage(language);
    SaveOptionData();
}

void DeviceRecords::SettingLanguage(Config::Language language) {
    Language = language;
    Zun::LocalizeExtention::SetLanguage(language);
    OptionData.OptionLanguage.Set(language);
}

void DeviceRecords::SetServerInfo() {
    const TYPE_SERVER server = DeviceData.Server.Get();
    // The default goes to the login manager alone; the device record keeps NONE.
    LoginManager::Instance().Server = server == TYPE_SERVER::NONE ? DEFAULT_SERVER : server;
}

void DeviceRecords::SettingBattleRepeat(bool value) {
    PlayOptionData.OptionBattleRepeat.Set(value);
    SavePlayOptionData();
}

void DeviceRecords::SettingBattleAuto() {
    PlayOptionData.OptionBattleAuto.Set(!PlayOptionData.OptionBattleAuto.Get());
    SavePlayOptionData();
}

void DeviceRecords::SettingEquipmentEvolution(bool value) {
    PlayOptionData.OptionEquipmentEvolution.Set(value);
    SavePlayOptionData();
}

void DeviceRecords::SettingDeathGuide(bool value) {
    PlayOptionData.OptionDeathGuide.Set(value);
    SavePlayOptionData();
}
