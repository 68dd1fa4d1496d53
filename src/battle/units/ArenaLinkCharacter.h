#pragma once

#include "battle/units/LinkHero.h"

/// A link hero of an arena fighter, with the card of that fighter's snapshot. Hits on it land on the fighter.
class ArenaLinkCharacter : public LinkHero {
public:
    void ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) override;

private:
    HeroCharacter* FindHero(Config::TYPE_UNIT side) const override;
};
