#pragma once

#include <map>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/SettingEnums.h"
#include "player/records/Records.h"

class Value;

// The four records kept on the device. `IsInit` says that one has been loaded in this run. `Read` keeps whatever the
// saved form leaves out, and fails on a member of the wrong kind or out of range.
namespace Game::Model {

struct OptionData {
    ReactiveProperty<bool> OptionBGM{true};
    ReactiveProperty<bool> OptionSFX{true};
    ReactiveProperty<bool> OptionSavingMode;
    ReactiveProperty<bool> OptionEffect{true};
    ReactiveProperty<Config::Language> OptionLanguage{Config::Language::ko};
    bool IsInit = false;

    Value ToValue() const;
    void Read(const Value& saved);
};

struct PlayOptionData {
    /// Stay on the stage instead of moving on.
    ReactiveProperty<bool> OptionBattleRepeat;
    /// The hero casts its skills by itself.
    ReactiveProperty<bool> OptionBattleAuto{true};
    /// Evolve equipment without asking.
    ReactiveProperty<bool> OptionEquipmentEvolution;
    /// Never show the death guide.
    ReactiveProperty<bool> OptionDeathGuide;
    bool IsInit = false;

    Value ToValue() const;
    void Read(const Value& saved);
};

struct PlayUserData {
    ReactiveProperty<int> LastNoticeVersion;
    bool IsInit = false;
    /// The dialogue line that each hero spoke last.
    std::map<int, int> UserTalkingOrder;

    Value ToValue() const;
    void Read(const Value& saved);
};

struct DeviceData {
    ReactiveProperty<bool> IsLogOut;
    ReactiveProperty<Config::TYPE_SERVER> Server{Config::TYPE_SERVER::NONE};
    bool IsInit = false;

    Value ToValue() const;
    void Read(const Value& saved);
};

}  // namespace Game::Model
