#pragma once

#include "screens/shop/attendance/CellAttendanceFirst.h"

class Label;

/// A stamp drawn large, under a caption.
class CellAttendanceFirstEmphasis : public CellAttendanceFirst {
public:
    void DrawInfo(const Zun::AttendanceFirstData& row) override;

private:
    Ref<Label> TextEmphasis{this, "TextEmphasis"};
};
