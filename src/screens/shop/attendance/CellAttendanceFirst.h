#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "tables/rows/EventTables.h"

class Button;
class CellItem;
class Label;

/// One stamp of a new player's card.
class CellAttendanceFirst : public Component {
public:
    virtual void DrawInfo(const Zun::AttendanceFirstData& row);
    /// `action` runs when the day is claimed.
    void SetCallback(Action action) { callback = std::move(action); }

    /// Claimed; claimable; the latest day attended.
    ReactiveProperty<bool> IsCheck;
    ReactiveProperty<bool> IsOpen;
    ReactiveProperty<bool> IsToday;

protected:
    void OnCreate() override;

private:
    void DrawState();

    RefList<CellItem> CellItems{this, "CellReward"};
    Ref<Button> BtnReceive{this, "BtnReceive"};
    Ref<Label> TextDay{this, "TextDay"};
    Ref<Node> ObjToday{this, "ObjToday"};
    Ref<Node> ObjCheck{this, "ObjCheck"};
    Ref<Node> ObjNotAcquired{this, "ObjNotAcquired"};
    Action callback;
};
