#pragma once

#include "screens/main/effects/RushObject.h"

/// A flying icon that leaves a trail of sparks.
class RushObjectFx : public RushObject {
public:
    static constexpr Zun::PoolPathAttribute kPoolPath{"RushObjectFx", true};

    using RushObject::MoveTo;
    /// Moves at once, whatever steps are queued, and is back in the middle before `OnMoveCompleted` runs.
    void MoveTo(Vec2 startPos, Vec2 endPos, float duration, Ease ease, Action OnMoveCompleted) override;
};
