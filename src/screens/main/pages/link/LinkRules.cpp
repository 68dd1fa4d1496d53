/*
 * Answers questions about a hero's card by joining the static tables with the player's card
 * records and presets. Nothing is cached or changed here, so each answer reflects the data at the
 * time of the call. The upgrade checks build on one another: IsLinkSkillUpgradeAble asks
 * IsUpgradeAble for each slot, and that combines the cost, the spare cards and the level cap.
 */
#include "screens/main/pages/link/LinkRules.h"

#include <algorithm>

#include "framework/GameRoot.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerLinks.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SkillTables.h"

namespace LinkRules {
namespace {

/// By grade, from 1.
constexpr std::array kSkillCapKeys{"n_character_max_lv",  "r_character_max_lv", "s_character_max_lv",
                                   "sr_character_max_lv", "u_character_max_lv", "ur_character_max_lv"};

}  // namespace

Zun::CharacterData Hero(int characterIdx) {
    return Zun::GetTable<Zun::Character>().GetData(characterIdx);
}

Zun::CharacterSkillData Skill(int characterIdx, int skillSlot) {
    return Zun::GetTable<Zun::CharacterSkill>().GetData(Hero(characterIdx).GetSkillIdx(skillSlot));
}

int SkillLevel(int characterIdx, int skillSlot) {
    return UserData<PlayerBuild>().GetUserCard(characterIdx)->GetSkillLevel(skillSlot);
}

bool IsOwned(int characterIdx) {
    const auto card = UserData<PlayerBuild>().GetUserCard(characterIdx);
    // Either value is enough: a hero at level 2 whose spare cards are all spent has a count of 0
    // and is still owned.
    return card->Count != 0 || card->Level != 0;
}

int SpareCards(int characterIdx) {
    return UserData<PlayerBuild>().GetUserCard(characterIdx)->Count;
}

int SlotInEditedPreset(int characterIdx) {
    const auto& preset = UserData<PlayerLinks>().GetLinkPreset(UserData<PlayerLinks>().SetLinkPreset);
    // Empty slots hold index 0, so passing 0 would find the first empty slot and not a hero.
    const auto found = std::ranges::find(preset, characterIdx, &UserPresetData::Index);
    return found == preset.end() ? -1 : static_cast<int>(found - preset.begin());
}

bool IsEditingAppliedPreset() {
    return UserData<PlayerLinks>().LinkPreset == UserData<PlayerLinks>().SetLinkPreset;
}

int UpgradeCost(int characterIdx, int skillSlot) {
    // The row is that of the current level: at level 3, row 3 holds the price of reaching level 4.
    return Zun::GetTable<Zun::CharacterSkillLevel>().GetData(SkillLevel(characterIdx, skillSlot)).link_m_value;
}

bool IsMaxLevel(int characterIdx, int skillSlot) {
    const Zun::CharacterData hero = Hero(characterIdx);
    // The grade is checked before it is used as an index below. An unknown grade counts as capped,
    // which blocks upgrades.
    if (hero.GetSkillIdx(skillSlot) == 0 || hero.grade < 1 || hero.grade > std::ssize(kSkillCapKeys)) return true;
    // Grades start at 1 and the array at 0, so grade 4 reads entry 3, "sr_character_max_lv".
    return SkillLevel(characterIdx, skillSlot) >= Zun::Define::Int(kSkillCapKeys[hero.grade - 1]);
}

bool IsUpgradeAble(int characterIdx, int skillSlot) {
    const int cost = UpgradeCost(characterIdx, skillSlot);
    // Without the test for a positive cost, a level with no price would pass with 0 spare cards.
    return cost > 0 && SpareCards(characterIdx) >= cost && !IsMaxLevel(characterIdx, skillSlot);
}

bool IsLinkSkillUpgradeAble(int characterIdx) {
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        if (IsUpgradeAble(characterIdx, slot)) return true;
    }
    return false;
}

Zun::ExchangeData ExchangeRule(int characterIdx) {
    const int type = Config::ToInt(Config::TYPE_ITEM::CARD_GRADE);
    return Zun::GetTable<Zun::Exchange>().GetData({type, Hero(characterIdx).grade});
}

bool IsExchangeable(int characterIdx) {
    const Zun::ExchangeData rule = ExchangeRule(characterIdx);
    // The type is tested first because a missing rule is all zero, and its material count of 0
    // would be met by any card.
    return rule.type != 0 && SpareCards(characterIdx) >= rule.material_count;
}

}  // namespace LinkRules
