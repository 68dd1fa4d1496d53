#pragma once

#include <cstdint>

#include "battle/formulas/AttackData.h"
#include "battle/objects/BattleObjectPool.h"

class Label;
class SpriteRenderer;

/// The number that pops up over a struck unit, or the badge of a counter-strike.
class DamageObject : public BattleObject {
public:
    /// The later hits of a volley (`timing` above 0) stand lower and stay longer.
    void PlayDamageObject(uint64_t damage, const Game::Model::AttackData& attackData, int timing);

private:
    void DrawNumber(uint64_t damage, const Game::Model::AttackData& attackData);

    Ref<Node> Figure{this, "Figure"};
    Ref<Node> SpCriticalBg{this, "SpCriticalBg"};
    Ref<SpriteRenderer> SpAttribute{this, "SpAttribute"};
    Ref<Node> SpCounter{this, "SpCounter"};
    Ref<Label> TextDamage{this, "TextDamage"};
    Ref<Label> TextCritical{this, "TextCritical"};
};
