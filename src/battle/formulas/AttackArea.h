#pragma once

#include "battle/formulas/AttackData.h"
#include "engine/core/Geometry.h"

namespace BattleRelated {

/// Whether `point` lies in the rectangle or the sector of an attack made from `sender`. The area opens to the right
/// when `target` is to the right of the sender, and otherwise to the left.
bool IsInAttackArea(const Game::Model::AttackData& attack, Vec2 sender, Vec2 target, Vec2 point);

/// The direction from one point to another, from 0 to 360 degrees: up is 0, left 90, down 180 and right 270.
float GetRotate(Vec2 posFrom, Vec2 posTo);

}  // namespace BattleRelated
