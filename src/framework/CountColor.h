#pragma once

#include "engine/ui/Theme.h"

/// The colour of a count that gates an action: white when the player has enough, otherwise red.
inline Color CountColor(bool isEnough) {
    return isEnough ? Color::White() : Theme::GetColor("red");
}
