#pragma once

#include "engine/core/Geometry.h"

class Node;

/// All that units ask of the screens. A screen that is not open is skipped.
namespace UnitScreens {

/// Turns the HUD's skill bar into the link slots, and back.
void ShowLinkSlots();
void ShowSkillSlots();
void AnnounceLinkHero(int cardIdx);
void ResetBossBars();

/// Flies a soul from the unit into the link gauge.
void ShowSoul(const Node& unit);
void ShowGoldPickUp(Vec2 takenFrom);
void ShowLowHpWarning(bool show);

}  // namespace UnitScreens
