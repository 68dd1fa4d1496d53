#pragma once

#include <cstdint>

#include "battle/formulas/AttackData.h"
#include "battle/objects/BattleObjectPool.h"

class CharacterBase;
class CircleTrigger;
class SpriteRenderer;

/// Carries a ranged hit to where its target stood at the launch. It lands only if it touches that target.
class ProjectileObject : public BattleObject {
public:
    /// `timing` is its place in a volley, which delays it.
    void SendProjectile(CharacterBase& sender, CharacterBase& receiver, uint64_t amount,
                        const Game::Model::AttackData& attack, int timing);

private:
    void OnCreate() override;
    void Arrive();
    void Impact();

    Ref<CircleTrigger> ColliderProjectile{this, "ColliderProjectile"};
    Ref<SpriteRenderer> spriteProjectile{this, "SpriteProjectile"};
    Handle<CharacterBase> sendCharacter;
    Handle<CharacterBase> receiveCharacter;
    uint64_t damage = 0;
    Game::Model::AttackData attackData;
};
