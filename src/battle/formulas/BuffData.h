#pragma once

#include <array>
#include <cstdint>

#include "framework/config/StatEnums.h"

namespace Game::Model {

/// The six base stats that a unit draws from its stat levels, before any buff.
struct CharacterStatValue {
    uint64_t Atk = 0;
    float CrtProb = 0;
    float CrtDmg = 0;
    uint64_t AtkSpeed = 0;
    uint64_t Hp = 0;
    uint64_t HpHealing = 0;
};

/// One buff on a unit.
struct BuffState {
    Config::TYPE_BUFF BuffType = Config::TYPE_BUFF::NONE;
    float BuffValue = 0;
    /// Seconds left.
    float BuffTime = 0;
    /// Only such a buff is counted down and removed.
    bool BuffRemoveAble = false;
};

/// What the buffs of one source add up to, kind by kind.
struct BuffData {
    /// One slot for each kind of buff that matters in battle, in the order of Config::TYPE_BUFF.
    enum VALUE_TYPE {
        NONE = -1,
        AtkPerDmg,
        CrtProb,
        CrtAtkPerDmg,
        AtkSpeed,
        MoveSpeed,
        MaxHpPerIncrement,
        HpHealingPerIncrement,
        DoubleProb,
        DoubleDmg,
        SplashProb,
        SplashDmg,
        CounterProb,
        CounterDmg,
        HpHealingDecrementProb,
        HpHealingDecrementTime,
        HpHealingDecrementValue,
        HpAtkHealingProb,
        HpAtkHealingValue,
        GoldAdd,
        ExpAdd,
        RebirthAdd,
        AttributeDmgValue,
        SkillAllDmgValue,
        DmgDecrementValue,
        SkillAllCoolTimeDecrementValue,
        AtkDmg,
        MaxHpIncrement,
        HpHealingIncrement,
        NormalMonsterMoveSpeedDecrementProb,
        NormalMonsterMoveSpeedDecrementValue,
        NormalMonsterShockProb,
        NormalMonsterShockValue,
        ShortMonsterHpPerDecrement,
        ShortMonsterAtkPerDecrement,
        LongMonsterHpPerDecrement,
        LongMonsterAtkPerDecrement,
        BossMonsterHpPerDecrement,
        BossMonsterAtkPerDecrement,
        ScrollInvincibilityTime,
        AtkDmgIncrementToAttackLinkCharacter,
        AtkSpeedPerIncrement,
        AttributeDecrementDmgPerDecrement,
        MAX,
    };

    std::array<float, MAX> ValueList{};

    void InitData() { ValueList = {}; }

    /// NONE for the mana and economy kinds, and for a number that is no buff.
    static VALUE_TYPE GetValueType(Config::TYPE_BUFF buff);
    /// The kind of buff that a slot sums.
    static Config::TYPE_BUFF GetBuffType(VALUE_TYPE slot);
};

}  // namespace Game::Model
