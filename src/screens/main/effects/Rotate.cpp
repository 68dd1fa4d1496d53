/*
 * Scales the node's width by the cosine of a steadily growing angle: half as wide at 60 degrees,
 * mirrored at 180.
 */
#include "screens/main/effects/Rotate.h"

#include "engine/scene/Time.h"

REGISTER_COMPONENT(Rotate);

void Rotate::Update() {
    constexpr float kDegreesPerSecond = 100;
    angle = std::fmod(angle + kDegreesPerSecond * Time::Delta(), 360.f);
    // The width is derived from the height, which stays untouched, so no error builds up from
    // frame to frame.
    const float size = GetNode().Scale().y;
    GetNode().SetScale({size * Vec2::FromAngle(angle).x, size});
}
