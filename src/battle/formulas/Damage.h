#pragma once

#include <cstdint>

#include "battle/formulas/AttackData.h"
#include "battle/formulas/MasterData.h"

/// What a hit is worth, once its dice are rolled. Amounts stop at 0 and at the top of their type.
namespace BattleRelated {

/// Fire beats nature, nature thunder, thunder water and water fire. Any other pair is NORMAL.
Config::TYPE_ATTRIBUTE StrongAttribute(int attackerElement, int targetElement);

/// The raw damage of `attack`, raised in turn by its critical, element, double and splash outcomes, and by the bonus
/// against link heroes.
uint64_t HitDamage(const Game::Model::MasterData& stats, const Zun::CharacterData& attacker,
                   const Zun::CharacterData& target, const Game::Model::AttackData& attack);

/// What a counter-strike returns for `damage`. A critical hit's is divided by its dealer's base critical damage.
uint64_t CounterDamage(uint64_t damage, float counterDmg, bool isCritical, float attackerCrtDmg);
/// `damage` less the share `reduction`.
uint64_t ReducedDamage(uint64_t damage, float reduction);
/// `amount` plus the whole part of `change`, which may be negative.
uint64_t Adjusted(uint64_t amount, double change);
/// 0 when either is.
float ShareOf(uint64_t part, uint64_t whole);

struct BossBars {
    /// Hit points in the bar being worn down, and the bars left with that one.
    uint64_t current = 0;
    int left = 0;

    bool operator==(const BossBars&) const = default;
};

/// One hit can break through several bars of `barSize`. The last one is only ever emptied.
BossBars DamageBossBars(BossBars bars, uint64_t barSize, uint64_t damage);

}  // namespace BattleRelated
