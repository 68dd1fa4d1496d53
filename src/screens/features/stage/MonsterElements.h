#pragma once

#include "engine/scene/Component.h"

namespace Zun {
struct WaveColumns;
}

/// Shows the icons of the elements that the monsters of a stage or a floor have. Icon N stands for element N + 1.
void ShowMonsterElements(const RefList<Node>& icons, const Zun::WaveColumns& waves);
