#pragma once

#include "player/UserDataPart.h"

class UserDataSystem;
class Value;

/// What follows from the arousal slots that `PlayerBuild` holds: which can be bought, their badges, and the main
/// hero's passives.
class PlayerArousal {
public:
    void BuyingStatCheckOfArousalPassiveSlot();
    /// `objects` is the server's list of slots; `allInit` empties the others first.
    void SettingArousalPassiveSlotDatas(bool allInit, const Value& objects);
    /// Lights the badges of the presets in which a slot can be bought.
    void CheckArousalPassiveOpenPossibleState() const;
    /// Has the main hero, if there is one, rebuild its passives from the preset in use.
    void SetArousalPassive();

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerArousal() = default;

private:
    UserDataSystem& Whole();
    const UserDataSystem& Whole() const;
};
