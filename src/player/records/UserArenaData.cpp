/*
 * Fills a snapshot of one arena player with stats, mounted equipment, heroes and link slots on top
 * of the shared build. InitUserData brings it to the empty state and also runs on construction, so
 * the advancement presets exist before a setter needs them.
 */
#include "player/records/UserArenaData.h"

#include "engine/core/Saturate.h"

using namespace Config;

namespace Game::Model {

namespace {

/// By TYPE_STAT_BASE.
constexpr std::array kStatLevels{&UserArenaData::StatAtkLevel,    &UserArenaData::StatCrtProbLevel,
                                 &UserArenaData::StatCrtDmgLevel, &UserArenaData::StatAtkSpeedLevel,
                                 &UserArenaData::StatHPLevel,     &UserArenaData::StatHPHealingSecLevel};

}  // namespace

void UserArenaData::InitUserData() {
    ResetBuild();
    Name.clear();
    CombatPower = 0;
    ArenaTier = 0;
    Level = 0;
    LinkSlot = {};
    UserMountEquipment = {};
    // Goes through the same table as SetUserStat, so a stat added there is cleared here as well.
    for (const auto level : kStatLevels) this->*level = 0;
}

void UserArenaData::SetUserStat(TYPE_STAT_BASE typeStatBase, int value) {
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto stat = static_cast<size_t>(typeStatBase);
    if (stat < kStatLevels.size()) this->*kStatLevels[stat] = value;
}

void UserArenaData::SetUserEquipment(int idx, int level) {
    const auto piece = GetUserEquipment(idx);
    if (level != 0) piece->Level = level;
}

void UserArenaData::SetUserMountEquipmentIdx(TYPE_EQUIPMENT type, int idx) {
    // Type 1 is slot 0; type 0 gives -1 and is skipped with an error.
    const int slot = SaturatingSubtract(ToInt(type), 1);
    if (CheckPosition("Equipment slot", slot, kEquipmentSlotCount)) UserMountEquipment[slot] = idx;
}

int UserArenaData::GetUserMountEquipmentIdx(TYPE_EQUIPMENT type) const {
    // Unlike the setter, this throws for a type without a slot.
    return UserMountEquipment.at(ToInt(type) - 1);
}

void UserArenaData::SetUserHero(int idx, int level, int skill1, int skill2, int skill3, int linkSkill) {
    // The main hero has a card for its skills, but its level goes to the snapshot's own Level.
    const auto card = GetUserCard(idx);
    (idx == MAIN_CHARACTER_IDX ? Level : card->Level) = level;
    card->SetSkills(skill1, skill2, skill3, linkSkill);
}

void UserArenaData::SettingLinkPreset(LINK_SLOT linkSlot, int idx, int skill) {
    GetUserCard(idx)->SkillLinkSlot = skill;
    const auto slot = static_cast<size_t>(linkSlot);
    if (slot < LinkSlot.size()) LinkSlot[slot] = idx;
}

}  // namespace Game::Model
