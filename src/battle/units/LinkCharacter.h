#pragma once

#include "battle/units/LinkHero.h"

/// A link hero of the player's main hero. Nothing can hurt it.
class LinkCharacter : public LinkHero {
public:
    void ReceiveAttack(CharacterBase&, uint64_t, AttackData, int) override {}

    /// Reads its chosen skill from the player's link slots again.
    void SyncLinkSkill();
    /// Follows the card's skill levels.
    void SkillLevelUpgrade();

private:
    HeroCharacter* FindHero(Config::TYPE_UNIT side) const override;
};
