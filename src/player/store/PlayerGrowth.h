#pragma once

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/BattleEnums.h"
#include "framework/config/StatEnums.h"
#include "player/UserDataPart.h"
#include "player/records/Records.h"

class UserDataSystem;

/// The main hero's level and stat levels, the heroes' skills, and the combat power they add up to.
class PlayerGrowth {
public:
    ReactiveProperty<int> Level;
    ReactiveProperty<int> StatAtkLevel;
    ReactiveProperty<int> StatAtkSpeedLevel;
    ReactiveProperty<int> StatCrtProbLevel;
    ReactiveProperty<int> StatCrtDmgLevel;
    ReactiveProperty<int> StatHPLevel;
    ReactiveProperty<int> StatHPHealingSecLevel;
    ReactiveProperty<uint64_t> CombatPower;

    /// Null for a number that is no base stat.
    ReactiveProperty<int>* FindUserStat(Config::TYPE_STAT_BASE typeStatBase);
    int GetUserStat(Config::TYPE_STAT_BASE typeStatBase);
    void SetUserStat(Config::TYPE_STAT_BASE typeStatBase, int value, bool sendLogEvent);
    /// Raises a stat and spends its gold ahead of the server.
    void UserStatUp(Config::TYPE_STAT_BASE typeStat, uint64_t gold, int upValue);
    void SetLevelUp(int level, uint64_t exp);
    void SetMainHeroLevel(int level);
    void SetMainHeroExp(uint64_t exp);
    void SetUserHero(int idx, int level, uint64_t exp, int cardCount, int skill1, int skill2, int skill3,
                     int linkSkill);
    void UserCardLevelUp(int idx, int level, uint64_t price);
    void SkillLevelUp(int cardIdx, Config::SKILL_SLOT skillSlot);
    /// Recomputes the combat power from the main hero in battle, and marks a change for the next sync.
    void SetCombatPower();
    void SetCombatPower(const MasterData& hero);

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerGrowth() = default;

private:
    UserDataSystem& Whole();
};
