#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/screens/UIBase.h"
#include "tables/rows/EventTables.h"

class CellAttendanceFirst;
class Label;

/// A new player's stamp card: each day attended opens a stamp, to be claimed by hand before the deadline.
class PopupAttendanceFirst : public Zun::UIBase {
public:
    void Show() override { DrawInfo(); }

    int RemainDays() const;
    bool IsValidDays() const { return RemainDays() > 0; }
    /// Whether a day that has been attended is still unclaimed.
    bool IsRewardAble() const;
    /// The days already claimed, in any order.
    void SetRewardInfos(std::vector<int> days);

    /// The server has withdrawn the card.
    ReactiveProperty<bool> IsClosed;

protected:
    /// Hears the card's replies for as long as the screen lasts.
    void OnCreate() override;

private:
    void DrawInfo();
    void AddCell(const Zun::AttendanceFirstData& row);
    void Claim(int day);

    Ref<Node> Content{this, "Content"};
    Ref<CellAttendanceFirst> CellItem{this, "CellDay"};
    Ref<CellAttendanceFirst> CellItemEmphasis{this, "CellDayEmphasis"};
    Ref<Label> TextDay{this, "TextDeadline"};
    /// Ascending.
    std::vector<int> RewardInfos;
    std::vector<CellAttendanceFirst*> cellDic;
};
