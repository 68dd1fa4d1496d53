/*
 * Tests whether a point is hit by an attack: first by distance, then by a box or a sector opening
 * left or right. A width takes precedence over an angle, and with neither nothing is hit.
 */
#include "battle/formulas/AttackArea.h"

namespace BattleRelated {
namespace {

constexpr float kFullTurn = 360;
// Both facings use the degrees that GetRotate returns.
constexpr float kFacingLeft = 90;
constexpr float kFacingRight = 270;

/// The box that runs `width` sideways from `origin`, either way, and is centred on its height.
Rect GetOrderRectMinMax(Vec2 origin, float width, float height) {
    const Vec2 corner{origin.x, origin.y - height * 0.5f};
    // Growing from a single corner keeps min below max even when the width is negative.
    return Rect{corner, corner}.Including({origin.x + width, origin.y + height * 0.5f});
}

bool IsInRectangle(const Rect& box, Vec2 point) {
    return point.x >= box.min.x && point.x < box.max.x && point.y >= box.min.y && point.y < box.max.y;
}

bool IsInSector(float centre, float opening, float direction) {
    // The remainder folds the difference into -180 to 180: direction 10 against centre 270 differs
    // by -260, which becomes 100.
    return std::abs(std::remainder(direction - centre, kFullTurn)) <= opening * 0.5f;
}

}  // namespace

bool IsInAttackArea(const Game::Model::AttackData& attack, Vec2 sender, Vec2 target, Vec2 point) {
    const auto reach = static_cast<float>(attack.AtkRange);
    // This also rounds off the box: with reach 100 and width 80, an offset of (95, 39) is inside
    // the box but about 103 away.
    if (Distance(sender, point) > reach) return false;

    const bool opensRight = target.x > sender.x;
    if (attack.AtkWidth != 0) {
        const auto height = static_cast<float>(attack.AtkWidth);
        return IsInRectangle(GetOrderRectMinMax(sender, opensRight ? reach : -reach, height), point);
    }
    return attack.AtkAngle != 0 && IsInSector(opensRight ? kFacingRight : kFacingLeft,
                                              static_cast<float>(attack.AtkAngle), GetRotate(sender, point));
}

float GetRotate(Vec2 posFrom, Vec2 posTo) {
    const Vec2 way = posTo - posFrom;
    // Swapping the axes puts 0 at up. Right becomes (0, -1), or -90 degrees, which the next line
    // turns into 270.
    const float degrees = Vec2{way.y, -way.x}.Angle();
    return std::fmod(degrees + kFullTurn, kFullTurn);
}

}  // namespace BattleRelated
