/*
 * Converts the device's records to and from Value trees. Reactive members are wrapped in a small
 * map, while plain ones stand bare. The member names are the saved format: ToValue and Read must
 * agree on them, or a setting silently keeps its current value. IsInit is written but not read
 * back, so saved data cannot set that flag.
 */
#include "player/local/LocalRecords.h"

#include <string>

#include "engine/core/Value.h"

namespace Game::Model {

namespace {

template <class T>
Value Wrap(const ReactiveProperty<T>& property) {
    // A true flag becomes {"Value": true, "HasValue": true}; reading uses "Value" alone.
    return {{"Value", property.Get()}, {"HasValue", true}};
}

const Value* Unwrap(const Value& saved, std::string_view name) {
    const Value* member = saved.Find(name);
    // Null tells the callers that the member is absent and the property should stay as it is. The
    // pointer comes from `saved` and must not be kept beyond it.
    return member ? &(*member)["Value"] : nullptr;
}

void ReadFlag(const Value& saved, std::string_view name, ReactiveProperty<bool>& flag) {
    if (const Value* value = Unwrap(saved, name)) flag.Set(value->AsBool());
}

/// For enums that run from 0 to `last`.
template <class Enum>
void ReadChoice(const Value& saved, std::string_view name, ReactiveProperty<Enum>& choice, Enum last) {
    const Value* value = Unwrap(saved, name);
    if (!value) return;
    // Both bounds are checked before Set, so subscribers are not handed a bad choice. If `last` is
    // 3, then 3 passes while 4 and -1 fail.
    if (value->AsInt() < 0 || value->AsEnum<Enum>() > last) Fail("{} cannot be {}", name, value->AsInt());
    choice.Set(value->AsEnum<Enum>());
}

}  // namespace

Value OptionData::ToValue() const {
    return {{"OptionBGM", Wrap(OptionBGM)},
            {"OptionSFX", Wrap(OptionSFX)},
            {"OptionSavingMode", Wrap(OptionSavingMode)},
            {"OptionEffect", Wrap(OptionEffect)},
            {"OptionLanguage", Wrap(OptionLanguage)},
            {"IsInit", IsInit}};
}

void OptionData::Read(const Value& saved) {
    ReadFlag(saved, "OptionBGM", OptionBGM);
    ReadFlag(saved, "OptionSFX", OptionSFX);
    ReadFlag(saved, "OptionSavingMode", OptionSavingMode);
    ReadFlag(saved, "OptionEffect", OptionEffect);
    // The last argument is the upper bound; a language added after `de` is refused until this
    // changes.
    ReadChoice(saved, "OptionLanguage", OptionLanguage, Config::Language::de);
}

Value PlayOptionData::ToValue() const {
    return {{"OptionBattleRepeat", Wrap(OptionBattleRepeat)},
            {"OptionBattleAuto", Wrap(OptionBattleAuto)},
            {"OptionEquipmentEvolution", Wrap(OptionEquipmentEvolution)},
            {"OptionDeathGuide", Wrap(OptionDeathGuide)},
            {"IsInit", IsInit}};
}

void PlayOptionData::Read(const Value& saved) {
    ReadFlag(saved, "OptionBattleRepeat", OptionBattleRepeat);
    ReadFlag(saved, "OptionBattleAuto", OptionBattleAuto);
    ReadFlag(saved, "OptionEquipmentEvolution", OptionEquipmentEvolution);
    ReadFlag(saved, "OptionDeathGuide", OptionDeathGuide);
}

Value PlayUserData::ToValue() const {
    Value talkingOrder = Value::EmptyMap();
    for (const auto& [hero, order] : UserTalkingOrder) talkingOrder.Set(std::to_string(hero), order);
    return {{"LastNoticeVersion", Wrap(LastNoticeVersion)}, {"IsInit", IsInit}, {"UserTalkingOrder", talkingOrder}};
}

void PlayUserData::Read(const Value& saved) {
    if (const Value* talkingOrder = saved.Find("UserTalkingOrder")) {
        // The saved map replaces the current one instead of merging with it, so an empty map
        // clears every hero, while an absent one changes nothing.
        UserTalkingOrder.clear();
        for (const auto& [hero, order] : talkingOrder->Members()) UserTalkingOrder[std::stoi(hero)] = order.AsInt();
    }
    if (const Value* version = Unwrap(saved, "LastNoticeVersion")) LastNoticeVersion.Set(version->AsInt());
}

Value DeviceData::ToValue() const {
    return {{"IsLogOut", Wrap(IsLogOut)}, {"Server", Wrap(Server)}, {"IsInit", IsInit}};
}

void DeviceData::Read(const Value& saved) {
    ReadFlag(saved, "IsLogOut", IsLogOut);
    ReadChoice(saved, "Server", Server, Config::TYPE_SERVER::GlOBAL);
}

}  // namespace Game::Model
