#pragma once

#include <array>
#include <cstdint>

namespace Game::Model {

/// A unit's final stats, after every buff. Chances and bonuses are fractions: 0.25 is 25%.
struct MasterData {
    uint64_t Shield = 0;
    uint64_t Hp = 0;
    /// Hit points regained each second.
    uint64_t SecHp = 0;
    uint64_t Atk = 0;
    float CrtProb = 0;
    float CrtAtkPerDmg = 0;
    float DoubleProb = 0;
    float DoubleDmg = 0;
    float SplashProb = 0;
    float SplashDmg = 0;
    float CounterProb = 0;
    float CounterDmg = 0;
    float MoveSpeed = 0;
    float AtkSpeed = 0;
    /// Added to the bonus of a favourable element.
    float AttributeDmgValue = 0;
    /// Taken off the damage received.
    float DmgDecrementValue = 0;
    /// A hit may lower its target's healing: the chance, the seconds and the share.
    float HpHealingDecrementProb = 0;
    float HpHealingDecrementTime = 0;
    float HpHealingDecrement = 0;
    /// A hit may heal the attacker: the share of its hit points, and the chance.
    float HpAtkHealingValue = 0;
    float HpAtkHealingProb = 0;
    /// By skill slot.
    std::array<uint64_t, 3> SkillAtk{};
    std::array<uint32_t, 3> SkillRange{};
    std::array<float, 3> SkillCoolTime{};
    float GoldAdd = 0;
    float ExpAdd = 0;
    float RebirthAdd = 0;
    /// A hit may slow or stun a normal monster.
    float MonsterMoveSpeedProb = 0;
    float MonsterMoveSpeedValue = 0;
    float MonsterShockProb = 0;
    float MonsterShockTime = 0;
    /// Taken off melee monsters, ranged monsters and bosses.
    float ShortMonsterHpPerDecrement = 0;
    float ShortMonsterAtkPerDecrement = 0;
    float LongMonsterHpPerDecrement = 0;
    float LongMonsterAtkPerDecrement = 0;
    float BossMonsterHpPerDecrement = 0;
    float BossMonsterAtkPerDecrement = 0;
    /// Seconds for which the defended object cannot be hurt.
    float ScrollInvincibilityTime = 0;
    float AtkDmgIncrementToAttackLinkCharacter = 0;
    /// Softens the penalty of an unfavourable element.
    float AttributeDecrementDmgPerDecrement = 0;
    /// Before buffs.
    float OriginMoveSpeed = 0;
    uint32_t OriginAtkSpeed = 0;
    float OriginSkillDmg = 0;
    float OriginSkillCoolTime = 0;

    /// Takes over everything but the two speeds, the bonus against link heroes and the softened element penalty.
    void DataCopy(MasterData data) {
        data.MoveSpeed = MoveSpeed;
        data.AtkSpeed = AtkSpeed;
        data.AtkDmgIncrementToAttackLinkCharacter = AtkDmgIncrementToAttackLinkCharacter;
        data.AttributeDecrementDmgPerDecrement = AttributeDecrementDmgPerDecrement;
        *this = data;
    }
};

}  // namespace Game::Model
