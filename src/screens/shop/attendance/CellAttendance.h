/*
 * Declares a calendar cell whose look follows two observable flags, so its owner can change a flag
 * later without drawing the whole cell again.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "tables/rows/EventTables.h"

class Animator;
class CellItem;
class Image;
class Label;

/// One day of the daily calendar.
class CellAttendance : public Component {
public:
    void DrawInfo(const Zun::AttendanceData& day, bool isCheck, bool isSelect);

    /// The day has been reached; it is today.
    ReactiveProperty<bool> IsCheck;
    ReactiveProperty<bool> IsSelect;

protected:
    void OnCreate() override;

private:
    void DrawSelection(bool isSelect);

    Ref<Animator> AnimCheck{this, "AnimCheck"};
    RefList<CellItem> CellItems{this, "CellReward"};
    Ref<Label> TextDay{this, "TextDay"};
    Ref<Image> ImgSelect{this, "ImgSelect"};
    Ref<Node> ObjCheck{this, "ObjCheck"};
    Ref<Node> ObjUnCheck{this, "ObjUnCheck"};
    // The wait between selection and twinkle. DrawSelection disposes of it first, so at most one
    // is pending.
    Subscription stamping_;
};
