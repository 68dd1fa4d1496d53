/*
 * Draws a card of daily stamps and lets the player claim them one at a time. The server's replies
 * replace the claimed days in RewardInfos, while the count of days attended is read from
 * PlayerProgress. DrawInfo combines the two into the state of each cell. A cell's callback leads
 * to Claim, whose request draws the card again when it is answered.
 */
#include "screens/shop/attendance/PopupAttendanceFirst.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/config/Config.h"
#include "player/store/PlayerProgress.h"
#include "screens/shop/attendance/CellAttendanceFirst.h"
#include "screens/shop/reward/PopupReward.h"
#include "screens/shop/reward/RowRewards.h"
#include "server/ReplyEvents.h"
#include "server/WebSyncManager.h"
#include "server/requests/AttendanceRequests.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupAttendanceFirst, "UI/Popup/PopupAttendanceFirst");

namespace {

int DaysAttended() {
    return UserData<PlayerProgress>().GetAttendanceFirstCount.Get();
}

const Zun::AttendanceFirst& Card() {
    return Zun::GetTable<Zun::AttendanceFirst>();
}

int StampCount() {
    return static_cast<int>(Card().DataList().size());
}

}  // namespace

void PopupAttendanceFirst::OnCreate() {
    UIBase::OnCreate();
    ReplyEvents& replies = ReplyEvents::Instance();
    replies.FirstDaysClaimed.Subscribe(this, [this](const std::vector<int>& days) { SetRewardInfos(days); });
    replies.FirstDaysClosed.Subscribe(this, [this](bool isClosed) { IsClosed.SetAndNotify(isClosed); });
}

int PopupAttendanceFirst::RemainDays() const {
    // Stops at zero however late the player is, so IsValidDays turns false once the days attended
    // reach the deadline plus Config::ONE.
    return std::max(0, Zun::Define::Int("attendance_first_deadline") + Config::ONE - DaysAttended());
}

bool PopupAttendanceFirst::IsRewardAble() const {
    if (IsClosed.Get()) return false;
    const int last = RewardInfos.empty() ? 0 : RewardInfos.back();
    // Needs distinct days in ascending order. A list shorter than its last day has a gap: {1, 2,
    // 4} holds 3 entries, so day 3 is unclaimed. Without a gap, a day is left only if attendance
    // has passed the last claim, and days beyond the end of the card don't count.
    return std::ssize(RewardInfos) < last || last < std::min(DaysAttended(), StampCount());
}

void PopupAttendanceFirst::SetRewardInfos(std::vector<int> days) {
    RewardInfos = std::move(days);
    // IsRewardAble takes the last entry as the highest, and DrawInfo runs a binary search, so both
    // depend on this order.
    std::sort(RewardInfos.begin(), RewardInfos.end());
}

void PopupAttendanceFirst::DrawInfo() {
    for (int day = 1; day <= StampCount(); ++day) {
        const Zun::AttendanceFirstData row = Card().GetData(day);
        // Cells are made once, in day order, and reused by later drawings, which keeps day N at
        // index N - 1.
        if (std::ssize(cellDic) < day) AddCell(row);
        CellAttendanceFirst& cell = *cellDic[day - 1];
        const bool isClaimed = std::binary_search(RewardInfos.begin(), RewardInfos.end(), day);
        cell.IsCheck.Set(isClaimed);
        // With 3 days attended and only day 1 claimed, days 2 and 3 are open and day 4 is not.
        cell.IsOpen.Set(day <= DaysAttended() && !isClaimed);
        cell.IsToday.Set(day == DaysAttended());
        cell.DrawInfo(row);
    }
    TextDay->SetText(Format(Zun::GetString("common_attendance_first_deadline"), RemainDays()));
}

void PopupAttendanceFirst::AddCell(const Zun::AttendanceFirstData& row) {
    CellAttendanceFirst& cell = Instantiate(row.emphasis != 0 ? *CellItemEmphasis : *CellItem, *Content);
    // The day is copied into the callback because the row is a local of DrawInfo and is gone by
    // the time the callback runs.
    cell.SetCallback([this, day = row.order] { Claim(day); });
    cellDic.push_back(&cell);
}

// The rewards are shown first, and asked for as that popup closes.
void PopupAttendanceFirst::Claim(int day) {
    std::vector<ItemInfo> rewards;
    for (const Zun::RewardSlot& slot : Card().GetData(day).Rewards()) rewards.push_back(RowRewards::ToItem(slot));
    const auto request = [this, day] {
        WebSyncManager::Instance().FlushALL();
        Server<AttendanceRequests>().SendRewardAttendanceFirst(day, {this, [this] { DrawInfo(); }});
    };
    PopupReward::Open(std::move(rewards), WhileAlive(GameRoot::Instance().Session(), request));
}
