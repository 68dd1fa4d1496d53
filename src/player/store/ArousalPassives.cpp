/*
 * Takes the server's list of arousal slots into the player's presets, then works out which slots
 * can be bought and shows that on the badges. The badge check reads the buying flags of the stored
 * slots, so the flags have to be refreshed before it runs.
 */
#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Value.h"
#include "player/UserDataSystem.h"
#include "player/badges/RedDotSystem.h"

// The answer depends on the slot number and not on the preset, so it is asked once and written to
// that slot in every preset.
void UserDataSystem::BuyingStatCheckOfArousalPassiveSlot() {
    for (int slot = 0; slot < kArousalSlotCount; ++slot) {
        const bool possible = isPossibleArousalSlotOpen(slot);
        for (ArousalPreset& preset : ArousalPassiveData) preset[slot]._isBuyingPossible = possible;
    }
}

void UserDataSystem::SettingArousalPassiveSlotDatas(bool allInit, const Value& objects) {
    // All are read before any is stored, so that a malformed slot changes nothing.
    std::vector<std::array<int, 5>> slots;
    for (const Value& entry : objects.Items()) {
        // An entry that is not a map is passed over, and a null field counts as 0.
        if (!entry.IsMap()) continue;
        const auto read = [&](const char* key) { return entry[key].IsNull() ? 0 : entry[key].AsInt(); };
        slots.push_back({read("Slot"), read("Index"), read("HeroIndex"), read("Skill"), read("Tier")});
    }
    if (allInit) InitArousalPassiveDataList();
    for (const auto& [preset, index, cardIdx, skill, tier] : slots) {
        SetUserArousalPassiveSlot(preset, index, cardIdx, skill, tier);
    }
    BuyingStatCheckOfArousalPassiveSlot();
    CheckArousalPassiveOpenPossibleState();
}

void UserDataSystem::CheckArousalPassiveOpenPossibleState() const {
    using enum RedDotSystem::TYPE_NOTI;
    const auto hasBuyableSlot = [](const ArousalPreset& preset) {
        return std::ranges::any_of(preset, &UserArousalPassiveData::IsBuyingPossible);
    };
    RedDotSystem& badges = RedDotSystem::Instance();
    // False is passed on as well as true, so a badge goes out again when its last buyable slot is
    // gone.
    badges.SetActive(std::ranges::any_of(ArousalPassiveData, hasBuyableSlot), AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_GLOBAL,
                     0);
    for (int preset = 0; preset < kArousalPresetCount; ++preset) {
        badges.SetActive(hasBuyableSlot(ArousalPassiveData[preset]), AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET, preset);
    }
}

void UserDataSystem::SetArousalPassive() {
    if (auto* hero = InGameController::Hero()) hero->SettingArousalPassives(true);
}
