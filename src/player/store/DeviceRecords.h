#pragma once

#include "framework/config/SettingEnums.h"
#include "player/UserDataPart.h"
#include "player/local/LocalRecords.h"

class UserDataSystem;

/// The records kept on the device rather than on the server: options, the language, and the device's own data.
class DeviceRecords {
public:
    Config::Language Language = Config::Language::ko;
    Game::Model::OptionData OptionData;
    Game::Model::PlayOptionData PlayOptionData;
    Game::Model::PlayUserData PlayUserData;
    Game::Model::DeviceData DeviceData;

    /// Loads the records not yet loaded. One that is missing or unreadable is saved with its defaults.
    void LoadApplicationData();
    void LoadOptionData();
    void LoadPlayOptionData();
    void LoadPlayUserData();
    void LoadDeviceData();
    void SaveOptionData() const;
    void SavePlayOptionData() const;
    void SavePlayUserData() const;
    void SaveDeviceData() const;
    // These save at once.
    void SettingAndSaveLanguage(Config::Language language);
    void SettingBattleRepeat(bool value);
    /// Toggles.
    void SettingBattleAuto();
    void SettingEquipmentEvolution(bool value);
    void SettingDeathGuide(bool value);

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    DeviceRecords() = default;

private:
    void SettingLanguage(Config::Language language);
    void SetServerInfo();

    UserDataSystem& Whole();
};
