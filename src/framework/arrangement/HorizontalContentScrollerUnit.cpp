/*
 * Moves the node along x while `IsMoving` is set, testing the end point according to the sign of
 * the velocity.
 */
#include "framework/arrangement/HorizontalContentScrollerUnit.h"

REGISTER_COMPONENT(HorizontalContentScrollerUnit);

void HorizontalContentScrollerUnit::FixedUpdate() {
    if (!IsMoving) return;
    const Vec2 next = GetNode().LocalPosition() + Vec2{VelocityX, 0};
    const bool passedEnd = VelocityX > 0 ? next.x >= EndPointX : next.x <= EndPointX;
    GetNode().SetLocalPosition(passedEnd ? Vec2{StartPointX, 0} : next);
}
