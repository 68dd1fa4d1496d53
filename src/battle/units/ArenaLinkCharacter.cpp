/*
 * Passes each hit on an arena link hero to its LinkMainCharacter, and picks the arena fighter of a
 * given side from the battle controller.
 */
#include "battle/units/ArenaLinkCharacter.h"

#include "battle/controller/InGameController.h"
#include "battle/units/ArenaCharacter.h"

void ArenaLinkCharacter::ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData,
                                       int timing) {
    LinkMainCharacter->ReceiveAttack(sendCharacter, damage, std::move(attackData), timing);
}

HeroCharacter* ArenaLinkCharacter::FindHero(Config::TYPE_UNIT side) const {
    const InGameController& battle = InGameController::Instance();
    // Every side but ALLY gets the enemy fighter.
    return side == Config::TYPE_UNIT::ALLY ? battle.AllyArenaCharacter : battle.EnemyArenaCharacter;
}
