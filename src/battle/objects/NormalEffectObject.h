#pragma once

#include "battle/objects/BattleObjectPool.h"

/// The spark of a hero's basic attack.
class NormalEffectObject : public BattleObject {
public:
    void Play(Vec2 position);
};
