#pragma once

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/Config.h"
#include "player/records/Records.h"

namespace Game::Model {

/// A hero card. The main hero has one too.
struct UserCardData {
    int Idx = 0;
    int Count = 0;
    int Level = 0;
    uint64_t Exp = 0;
    /// Screens that show a skill's level follow these, so that a raise shows wherever the skill is drawn.
    ReactiveProperty<int> SkillLevel1{1};
    ReactiveProperty<int> SkillLevel2{1};
    ReactiveProperty<int> SkillLevel3{1};
    /// The skill it casts as a link hero, from 1; 0 is none.
    int SkillLinkSlot = 1;
    ReactiveProperty<bool> IsNew;

    /// `idx` is 0, 1 or 2; anything else fails the callback.
    int GetSkillLevel(int idx) const { return SkillLevelOf(idx).Get(); }
    const ReactiveProperty<int>& SkillLevelOf(int idx) const;
    /// One level more for skill `idx`.
    void RaiseSkill(int idx);
    void SetSkills(int skill1, int skill2, int skill3, int linkSkill);
};

/// What equipment and souls have in common.
struct CollectibleData {
    int Count = 0;
    int Level = 1;
    /// The player owns it.
    bool IsGet = false;
    ReactiveProperty<bool> IsNew;

    /// Level 0 stands for a reward: the level is kept, and a first copy is marked new.
    void SetCountAndLevel(int count, int level);
};

struct UserEquipmentData : CollectibleData {
    Config::TYPE_EQUIPMENT TypeEquipment = Config::TYPE_EQUIPMENT::NONE;
    int Index = 0;
};

struct UserSoulData : CollectibleData {
    int Index = 0;
};

/// One position of a link preset.
struct UserPresetData {
    /// The card; 0 leaves the position empty.
    int Index = 0;
    /// The card's link skill, from 1.
    int Slot = -1;

    static UserPresetData Empty() { return {}; }
    static UserPresetData Create(int index, int slot) { return {index, slot}; }
    bool operator==(const UserPresetData&) const = default;
};

/// The bonus rolled for one advancement tier.
struct AdvancementOption {
    Config::TIER_ADVANCEMENT Tier = Config::TIER_ADVANCEMENT::NONE;
    Config::TYPE_BUFF BuffIdx = Config::TYPE_BUFF::NONE;
    Config::TIER_OPTION_ADVANCEMENT BuffTier = Config::TIER_OPTION_ADVANCEMENT::NONE;
    float BuffValue = 0;
    /// Locked against re-rolls.
    bool IsLock = false;
    /// The server has sent it.
    bool IsOpen = false;

    /// Both keep the tier.
    void InitData() { *this = {.Tier = Tier}; }
    void SetData(Config::TYPE_BUFF buffIdx, Config::TIER_OPTION_ADVANCEMENT buffTier, float buffValue, bool isLock) {
        *this = {Tier, buffIdx, buffTier, buffValue, isLock, true};
    }
};

/// One slot of an arousal-passive preset.
struct UserArousalPassiveData {
    bool _isUnlock = false;
    /// The slot's opening condition is met.
    bool _isBuyingPossible = false;
    /// The card placed here; 0 is none.
    int HeroIdx = 0;
    /// A row of the skill table; its last digit is the skill's number.
    int HeroSkillIdx = 0;
    /// The row of Arousal_Passive_Prop that the slot grants.
    int ArousalPropIdx = 0;

    bool IsUnlock() const { return HeroIdx > 0 || _isUnlock; }
    bool IsBuyingPossible() const { return !IsUnlock() && _isBuyingPossible; }
};

}  // namespace Game::Model
