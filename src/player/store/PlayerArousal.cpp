/*
 * Works on the arousal slots that belong to `PlayerBuild`, reaching them through `Whole()` and
 * keeping no copy here. A new list from the server is read in full, stored, and followed by the
 * buying flags and then the badges, which depend on those flags.
 */
#include "player/store/PlayerArousal.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Value.h"
#include "player/UserDataSystem.h"
#include "player/badges/RedDotSystem.h"

UserDataSystem& PlayerArousal::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

// The const form lets the badge check read the other parts without being able to change them.
const UserDataSystem& PlayerArousal::Whole() const {
    return static_cast<const UserDataSystem&>(*this);
}

// Call this again when something that `isPossibleArousalSlotOpen` depends on has changed, then the
// badge check; the flags are stored and do not follow by themselves.
void PlayerArousal::BuyingStatCheckOfArousalPassiveSlot() {
    for (int slot = 0; slot < PlayerBuild::kArousalSlotCount; ++slot) {
        const bool possible = Whole().isPossibleArousalSlotOpen(slot);
        for (PlayerBuild::ArousalPreset& preset : Whole().ArousalPassiveData) preset[slot]._isBuyingPossible = possible;
    }
}

void PlayerArousal::SettingArousalPassiveSlotDatas(bool allInit, const Value& objects) {
    // All are read before any is stored, so that a malformed slot changes nothing.
    std::vector<std::array<int, 5>> slots;
    for (const Value& entry : objects.Items()) {
        if (!entry.IsMap()) continue;
        // A null field becomes 0, while a value that is not a number is left to `AsInt`.
        const auto read = [&](const char* key) { return entry[key].IsNull() ? 0 : entry[key].AsInt(); };
        slots.push_back({read("Slot"), read("Index"), read("HeroIndex"), read("Skill"), read("Tier")});
    }
    // Without `allInit`, slots that the list does not mention keep their contents. An empty list
    // with `allInit` leaves the presets emptied.
    if (allInit) Whole().InitArousalPassiveDataList();
    for (const auto& [preset, index, cardIdx, skill, tier] : slots) {
        Whole().SetUserArousalPassiveSlot(preset, index, cardIdx, skill, tier);
    }
    BuyingStatCheckOfArousalPassiveSlot();
    CheckArousalPassiveOpenPossibleState();
}

void PlayerArousal::CheckArousalPassiveOpenPossibleState() const {
    using enum RedDotSystem::TYPE_NOTI;
    const auto hasBuyableSlot = [](const PlayerBuild::ArousalPreset& preset) {
        return std::ranges::any_of(preset, &UserArousalPassiveData::IsBuyingPossible);
    };
    RedDotSystem& badges = RedDotSystem::Instance();
    // The global badge is lit if at least one preset has a buyable slot; the loop below then sets
    // the badge of each preset by its own slots.
    badges.SetActive(std::ranges::any_of(Whole().ArousalPassiveData, hasBuyableSlot),
                     AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_GLOBAL, 0);
    for (int preset = 0; preset < PlayerBuild::kArousalPresetCount; ++preset) {
        badges.SetActive(hasBuyableSlot(Whole().ArousalPassiveData[preset]), AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET,
                         preset);
    }
}

void PlayerArousal::SetArousalPassive() {
    if (auto* hero = InGameController::Hero()) hero->SettingArousalPassives(true);
}
