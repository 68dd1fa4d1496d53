/*
 * Moves the icon with a tween of its own and recentres it before reporting, so the callback can
 * start the next move without having it undone.
 */
#include "screens/main/effects/RushObjectFx.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(RushObjectFx);

void RushObjectFx::MoveTo(Vec2 startPos, Vec2 endPos, float duration, Ease ease, Action OnMoveCompleted) {
    GetNode().SetWorldPosition(startPos);
    Tweens::MoveWorld(GetNode(), endPos, duration).SetEase(ease).OnComplete([this, done = std::move(OnMoveCompleted)] {
        OnEndMove();
        if (done) done();
    });
}
