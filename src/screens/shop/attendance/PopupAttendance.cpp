/*
 * Fetches the player's attendance, draws the calendar and announces a newly reached day once. Show
 * sends the request, and its reply leads to DrawInfo, which fills the cells, then selects today's
 * and scrolls to it.
 */
#include "screens/shop/attendance/PopupAttendance.h"

#include "engine/core/Format.h"
#include "engine/ui/ScrollView.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerProgress.h"
#include "screens/shop/attendance/CellAttendance.h"
#include "screens/shop/reward/RowRewards.h"
#include "server/requests/AttendanceRequests.h"

REGISTER_SCREEN(PopupAttendance, "UI/Popup/PopupAttendance");

bool PopupAttendance::IsReceieveAble() const {
    // The counts differ until DrawInfo has announced the day and made them equal.
    const PlayerProgress& user = UserData<PlayerProgress>();
    return user.UserAttendanceCount.Get() != user.GetAttendanceCount.Get();
}

void PopupAttendance::Show(bool isShowLoading) {
    const auto draw = [this] { DrawInfo(); };
    // Both callbacks are the same draw; the flag only chooses the waiting form of the reply.
    Server<AttendanceRequests>().SendGetUserAttendanceData(isShowLoading ? ReplyCallback::Waiting(this, draw, draw)
                                                                         : ReplyCallback(this, draw, draw));
}

void PopupAttendance::DrawInfo() {
    PlayerProgress& user = UserData<PlayerProgress>();
    const auto& calendar = Zun::GetTable<Zun::Attendance>();
    const int today = user.GetAttendanceCount.Get();
    cellDic.Resize(static_cast<int>(calendar.DataList().size()));
    // Days count from 1 and cells from 0. With today at 3, days 1 to 3 are checked, in cells 0 to
    // 2, and none is selected yet.
    for (int day = 1; day <= cellDic.Count(); ++day)
        cellDic[day - 1].DrawInfo(calendar.GetData(day), day <= today, false);
    // Before the first day or past the calendar's end there is no cell to select and nothing to
    // announce.
    if (today < 1 || today > cellDic.Count()) return;

    if (IsReceieveAble()) {
        ShowRewardMessage(today);
        // Recorded locally so that opening the popup again does not repeat the message for the
        // same day.
        user.UserAttendanceCount.Set(today);
    }
    cellDic[today - 1].IsSelect.Set(true);
    ScrollDays->ScrollTo(cellDic[today - 1].GetNode());
}

void PopupAttendance::ShowRewardMessage(int day) {
    constexpr float kToastSeconds = 3;
    const auto rewards = Zun::GetTable<Zun::Attendance>().GetData(day).Rewards();
    const auto nameOf = [](const Zun::RewardSlot& reward) {
        return UtilityUI::GetItemName(RowRewards::ToItem(reward).Type, reward.idx);
    };
    // This unpacking and the message both expect exactly two rewards a day.
    const auto& [first, second] = rewards;
    UIHelper::Toast(Format(Zun::GetString("str_attendance_reward_message"), nameOf(first), first.count, nameOf(second),
                           second.count),
                    kToastSeconds);
    RowRewards::Fly(GetNode().WorldPosition(), rewards);
}
