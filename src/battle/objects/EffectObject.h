#pragma once

#include "battle/formulas/AttackData.h"
#include "battle/objects/BattleObjectPool.h"

class CharacterBase;
class Skeleton;

/// Plays the effect of any of one unit's three skills.
class EffectObject : public BattleObject {
public:
    /// Loads the effects of that Character row's skills.
    void ChangeEffect(int characterIdx);
    /// Plays where `place` stands, turned as it is. An effect that has not loaded yet is skipped.
    void StartAnimation(const CharacterBase& place, const Game::Model::AttackData& attackData);

private:
    RefList<Skeleton> SkeltoneSpine{this, "SkeltoneSpine"};
};
