#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellAttendance;
class ScrollView;

/// The calendar of daily gifts. The server counts the days and grants them; this announces each new one, once.
class PopupAttendance : public Zun::UIBase {
public:
    /// Whether a day has been granted since the last was announced.
    bool IsReceieveAble() const;

    using UIBase::Show;
    /// Reads the attendance again, then draws it.
    void Show(bool isShowLoading);

private:
    void DrawInfo();
    void ShowRewardMessage(int day);

    Ref<ScrollView> ScrollDays{this, "ScrollDays"};
    Zun::CellList<CellAttendance> cellDic{this, "CellDay"};
};
