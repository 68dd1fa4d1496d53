/*
 * Looks up the rotation by the enum's order: Left is 2, giving -90.
 */
#include "tutorial/ArrowIndicator.h"

REGISTER_COMPONENT(ArrowIndicator);

float ArrowIndicator::GetZEulerAngleFrom(ArrowDirectionType direction) {
    constexpr std::array<float, 8> zEulerAngles{0, -45, -90, -135, -180, 135, 90, 45};
    return zEulerAngles.at(static_cast<size_t>(direction));
}
