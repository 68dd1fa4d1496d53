/*
 * Turns an attack whose dice are already rolled into amounts of damage, and applies such amounts
 * to a boss's bars. HitDamage picks the raw attack, then passes it through the critical and
 * element step and through the flat bonuses, each working on the result of the one before.
 * Fractions are worked out in double and brought back to whole amounts through the saturating
 * helpers. Nothing here keeps state between calls.
 */
#include "battle/formulas/Damage.h"

#include <utility>

#include "battle/formulas/BattleRelated.h"
#include "engine/core/Saturate.h"
#include "framework/config/Config.h"
#include "tables/rows/HeroTables.h"

namespace BattleRelated {
namespace {

using Config::TYPE_ATTRIBUTE;
using Game::Model::AttackData;
using Game::Model::MasterData;

bool Beats(int winner, int loser) {
    using enum TYPE_ATTRIBUTE;
    // Each pair is the winner, then the loser. A number that is in no pair beats nothing and loses
    // to nothing.
    constexpr std::pair<TYPE_ATTRIBUTE, TYPE_ATTRIBUTE> kWheel[] = {
        {FIRE, NATURE}, {NATURE, THUNDER}, {THUNDER, WATER}, {WATER, FIRE}};
    for (const auto& [strong, weak] : kWheel) {
        if (Config::ToInt(strong) == winner && Config::ToInt(weak) == loser) return true;
    }
    return false;
}

// Only the whole part of the bonus counts: 9 with a share of 0.25 gains 2, not 2.25, and gives 11.
uint64_t WithBonus(uint64_t amount, float share) {
    return Adjusted(amount, static_cast<double>(amount) * share);
}

uint64_t WithCriticalAndElement(uint64_t base, const MasterData& stats, float elementFactor, const AttackData& attack) {
    const bool isStrong = attack.TypeAttribute == TYPE_ATTRIBUTE::STRONG;
    const bool isWeak = attack.TypeAttribute == TYPE_ATTRIBUTE::WEAK;
    // A double cannot hold every large amount, so a plain hit never passes through one.
    if (!attack.IsCritical && !isStrong && !isWeak) return base;

    double value = static_cast<double>(base);
    // The critical bonus comes before the element, so the two multiply: 100 with a critical bonus
    // of 0.5 is 150, and a favourable bonus of 0.2 at factor 1 then makes it 180.
    if (attack.IsCritical) value = value * stats.CrtAtkPerDmg + value;
    if (isStrong) value += value * elementFactor * (Favorable() + stats.AttributeDmgValue);
    if (isWeak) {
        // The penalty is a divisor: 2 softened by 0.25 is 1.5, which turns 150 into 100 at factor
        // 1. Softening by 1 or more would leave zero or a negative divisor, so 1 stands in.
        const float penalty = Ungavorable() - Ungavorable() * stats.AttributeDecrementDmgPerDecrement;
        value = value * elementFactor / (penalty > 0 ? penalty : 1);
    }
    return Saturate<uint64_t>(value);
}

}  // namespace

TYPE_ATTRIBUTE StrongAttribute(int attackerElement, int targetElement) {
    if (Beats(attackerElement, targetElement)) return TYPE_ATTRIBUTE::STRONG;
    return Beats(targetElement, attackerElement) ? TYPE_ATTRIBUTE::WEAK : TYPE_ATTRIBUTE::NORMAL;
}

uint64_t HitDamage(const MasterData& stats, const Zun::CharacterData& attacker, const Zun::CharacterData& target,
                   const AttackData& attack) {
    const uint64_t base =
        attack.SkillSlot == AttackData::kBasicAttack ? stats.Atk : stats.SkillAtk.at(attack.SkillSlot);
    uint64_t damage = WithCriticalAndElement(base, stats, attacker.attr_value, attack);
    // These bonuses compound: 100 with 0.5 for both double and splash is 150, then 225.
    if (attack.IsDouble) damage = WithBonus(damage, stats.DoubleDmg);
    if (attack.IsSplash) damage = WithBonus(damage, stats.SplashDmg);
    if (target.link == 1) damage = WithBonus(damage, stats.AtkDmgIncrementToAttackLinkCharacter);
    return damage;
}

uint64_t CounterDamage(uint64_t damage, float counterDmg, bool isCritical, float attackerCrtDmg) {
    // Without this guard a base critical damage of 0 would be a divisor. Otherwise a critical 100
    // returned at 0.5 by a dealer with 2 gives 75.
    if (!isCritical || attackerCrtDmg <= 0) return WithBonus(damage, counterDmg);
    const auto received = static_cast<double>(damage);
    return Saturate<uint64_t>((received * counterDmg + received) / attackerCrtDmg);
}

uint64_t ReducedDamage(uint64_t damage, float reduction) {
    return Saturate<uint64_t>(static_cast<double>(damage) * (1 - reduction));
}

uint64_t Adjusted(uint64_t amount, double change) {
    // The sign is split off first because the amounts are unsigned: 100 with a change of -30.7
    // takes off 30 and leaves 70.
    return change < 0 ? SaturatingSubtract(amount, Saturate<uint64_t>(-change))
                      : SaturatingAdd(amount, Saturate<uint64_t>(change));
}

float ShareOf(uint64_t part, uint64_t whole) {
    return whole == 0 ? 0 : static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

BossBars DamageBossBars(BossBars bars, uint64_t barSize, uint64_t damage) {
    // A hit equal to the bar breaks it and leaves the next one full. With 30 in the current of 3
    // bars of 100, a hit of 150 takes 30, then 100, and leaves 80 in the last.
    while (damage >= bars.current) {
        if (bars.left < 1) return bars;
        if (bars.left == 1) return {0, 1};
        damage -= bars.current;
        bars = {barSize, bars.left - 1};
    }
    bars.current -= damage;
    return bars;
}

}  // namespace BattleRelated
