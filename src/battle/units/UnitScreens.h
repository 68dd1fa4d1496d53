#pragma once

#include "engine/core/Geometry.h"
#include "engine/reactive/Subject.h"

class Node;

/// All that units tell the screens over the battle. The HUD and the overlay subscribe to the news; a screen that is
/// not there hears nothing.
namespace UnitScreens {

/// What the functions below announce, each at once and to every subscriber in turn.
struct News {
    /// The scene's one, made on first use.
    static News& Instance();

    /// True when the main hero's burst turns the skill strip into the link slots, false when it ends.
    Subject<bool> LinkSlotsShown;
    /// The card of a link hero that takes the field.
    Subject<int> LinkHeroEntered;
    Subject<> BossBarsReset;
    /// The unit whose soul flies into the link gauge.
    Subject<const Node*> SoulReleased;
    /// Where gold was picked up.
    Subject<Vec2> GoldPickedUp;
    Subject<bool> LowHpWarningShown;
};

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
