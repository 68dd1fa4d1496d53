/*
 * Looks up and fills the cards, equipment, souls, advancement options and arousal slots of a
 * build. The lookups of cards, equipment and souls append a default record on a miss, so even a
 * read can grow those lists. Preset and slot numbers pass CheckPosition before they index
 * anything. ResetBuild has to run before advancement options are stored, because it creates the
 * records that the setter only fills.
 */
#include "player/records/PlayerBuild.h"

#include "engine/core/Saturate.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/ItemTables.h"

using namespace Config;

namespace Game::Model {

std::shared_ptr<UserCardData> PlayerBuild::GetUserCard(int idx) {
    const auto card = FindByKey(UserCard, &UserCardData::Idx, idx);
    return card ? card : AddUserCard(idx);
}

std::shared_ptr<UserCardData> PlayerBuild::AddUserCard(int idx) {
    // Appends without searching first. A second call with the same `idx` would leave a duplicate
    // that GetUserCard never returns, since the lookup stops at the first match.
    return AddWithKey(UserCard, &UserCardData::Idx, idx);
}

std::shared_ptr<UserEquipmentData> PlayerBuild::GetUserEquipment(int idx) {
    const auto piece = FindByKey(UserEquipment, &UserEquipmentData::Index, idx);
    return piece ? piece : AddUserEquipment(idx);
}

std::shared_ptr<UserEquipmentData> PlayerBuild::AddUserEquipment(int idx) {
    const auto piece = AddWithKey(UserEquipment, &UserEquipmentData::Index, idx);
    // The type comes from the equipment table, so callers supply only the index.
    piece->TypeEquipment = static_cast<TYPE_EQUIPMENT>(Zun::GetTable<Zun::Equipment>().GetData(idx).type);
    return piece;
}

std::shared_ptr<UserSoulData> PlayerBuild::GetUserSoul(int idx) {
    const auto soul = FindByKey(UserSoul, &UserSoulData::Index, idx);
    return soul ? soul : AddUserSoul(idx);
}

std::shared_ptr<UserSoulData> PlayerBuild::AddUserSoul(int idx) {
    return AddWithKey(UserSoul, &UserSoulData::Index, idx);
}

void PlayerBuild::SetUserSoul(int idx, int count, int level) {
    const auto soul = GetUserSoul(idx);
    soul->SetCountAndLevel(count, level);
    // A level alone proves ownership: count 0 at level 3 is owned, count 0 at level 0 is not.
    soul->IsGet = level != 0 || count > 0;
}

void PlayerBuild::SettingUserAdvancementOption(ADVANCEMENT_SLOT slot, TIER_ADVANCEMENT tier, TYPE_BUFF buffIdx,
                                               TIER_OPTION_ADVANCEMENT buffTier, float value, bool isLock) {
    if (!CheckPosition("Advancement preset", ToInt(slot), ToInt(ADVANCEMENT_SLOT::END))) return;
    // `at` throws when the preset has no entry in the map, which is why ResetBuild must have
    // filled it.
    if (const auto option = FindByKey(DicUserAdvancementOption.at(slot), &AdvancementOption::Tier, tier)) {
        option->SetData(buffIdx, buffTier, value, isLock);
    }
    AdvancementTier = tier;
}

std::shared_ptr<AdvancementOption> PlayerBuild::GetUserAdvancementOption(TIER_ADVANCEMENT tier) const {
    const auto preset = DicUserAdvancementOption.find(AdvancementSlot);
    // The blank option belongs to no preset, so a change made to it does not reach the build.
    if (preset == DicUserAdvancementOption.end()) return std::make_shared<AdvancementOption>();
    return OrBlank(FindByKey(preset->second, &AdvancementOption::Tier, tier));
}

bool PlayerBuild::isPossibleArousalSlotOpen(int slotIdx) const {
    // Slots count from 0 and table rows from 1: slot 0 reads row 1. A row with idx 0 keeps the
    // slot closed.
    const auto condition = Zun::GetTable<Zun::Arousal_Passive_Slot_Condition>().GetData(slotIdx + 1);
    return condition.idx != 0 && CountLinkSkillsAtLevel(condition.skill_level) >= condition.count;
}

int PlayerBuild::CountLinkSkillsAtLevel(int level) const {
    int skillsAtLevel = 0;
    for (const auto& card : UserCard) {
        // The main hero's card sits in the same list but is no link hero.
        if (card->Idx == MAIN_CHARACTER_IDX) continue;
        for (int skill = 0; skill < SKILL_COUNT; ++skill) {
            // Counts skills, not cards: a card with levels 5, 3 and 5 adds two when `level` is 5.
            if (card->GetSkillLevel(skill) >= level) ++skillsAtLevel;
        }
    }
    return skillsAtLevel;
}

void PlayerBuild::InitArousalPassiveDataList() {
    for (ArousalPreset& preset : ArousalPassiveData) {
        // Carries only the buying condition over; the fields not named here fall back to their
        // defaults, which locks and empties the slot.
        for (UserArousalPassiveData& cell : preset) cell = {._isBuyingPossible = cell._isBuyingPossible};
    }
}

void PlayerBuild::SetUserArousalPassiveSlot(int preset, int index, int cardIdx, int skill, int tier) {
    // Index 1 becomes slot 0. Index 0 becomes -1, which the check below rejects.
    const int slot = SaturatingSubtract(index, 1);
    if (!CheckPosition("Arousal preset", preset, kArousalPresetCount)) return;
    if (!CheckPosition("Arousal slot", slot, kArousalSlotCount)) return;
    ArousalPassiveData[preset][slot] = {._isUnlock = true,
                                        ._isBuyingPossible = isPossibleArousalSlotOpen(slot),
                                        .HeroIdx = cardIdx,
                                        .HeroSkillIdx = skill,
                                        .ArousalPropIdx = tier};
}

bool PlayerBuild::CheckPosition(const char* what, int position, int count) {
    const bool inRange = position >= 0 && position < count;
    if (!inRange) Log::Error("{} {} is out of range (0 to {}); the entry is skipped", what, position, count - 1);
    return inRange;
}

void PlayerBuild::ResetBuild() {
    UserCard.clear();
    UserEquipment.clear();
    UserSoul.clear();
    AdvancementTier = TIER_ADVANCEMENT::NONE;
    AdvancementSlot = ADVANCEMENT_SLOT::ADVANCEMENT_1;
    for (int slot = 0; slot < ToInt(ADVANCEMENT_SLOT::END); ++slot) {
        auto& options = DicUserAdvancementOption[static_cast<ADVANCEMENT_SLOT>(slot)];
        for (int tier = ToInt(TIER_ADVANCEMENT::IRON); tier <= ToInt(TIER_ADVANCEMENT::MASTER); ++tier) {
            // Reuses an option that is already there, so whoever holds it sees the reset and later
            // values too.
            FindOrAdd(options, &AdvancementOption::Tier, static_cast<TIER_ADVANCEMENT>(tier))->InitData();
        }
    }
    InitArousalPassiveDataList();
}

}  // namespace Game::Model
