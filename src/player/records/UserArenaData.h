#pragma once

#include <string>

#include "player/records/PlayerBuild.h"

namespace Game::Model {

/// A snapshot of one player's build, from which an arena fighter is made.
class UserArenaData : public PlayerBuild {
public:
    std::string Name;
    uint64_t CombatPower = 0;
    int ArenaTier = 0;
    /// Of the main hero.
    int Level = 0;
    /// By Config::TYPE_EQUIPMENT - 1; 0 is nothing.
    std::array<int, kEquipmentSlotCount> UserMountEquipment{};
    /// The card in each link slot; 0 is empty.
    std::array<int, kLinkSlotCount> LinkSlot{};
    int StatAtkLevel = 0;
    int StatAtkSpeedLevel = 0;
    int StatCrtProbLevel = 0;
    int StatCrtDmgLevel = 0;
    int StatHPLevel = 0;
    int StatHPHealingSecLevel = 0;
    /// Seconds until the next link hero enters; the battle sets it.
    float NextLinkIntervalSec = 0;

    UserArenaData() { InitUserData(); }

    /// Empties the snapshot. The arousal preset in use and the link interval stay.
    void InitUserData();

    void SetUserStat(Config::TYPE_STAT_BASE typeStatBase, int value);
    /// Level 0 keeps the level.
    void SetUserEquipment(int idx, int level);
    void SetUserMountEquipmentIdx(Config::TYPE_EQUIPMENT type, int idx);
    int GetUserMountEquipmentIdx(Config::TYPE_EQUIPMENT type) const;
    void SetUserHero(int idx, int level, int skill1, int skill2, int skill3, int linkSkill);
    /// A `linkSlot` that is no slot sets only the card's link skill.
    void SettingLinkPreset(Config::LINK_SLOT linkSlot, int idx, int skill);
};

}  // namespace Game::Model
