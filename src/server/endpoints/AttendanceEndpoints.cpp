// Time away, and the daily and first-days attendance.

#include "engine/core/Saturate.h"
#include "player/analytics/Milestones.h"
#include "player/records/MessageRecords.h"
#include "player/store/PlayerProgress.h"
#include "server/ReplyEvents.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/AttendanceRequests.h"

using namespace Handlers;

namespace {

// A float, so that the division in ApplyTimeAway keeps its fraction until Saturate makes an int of
// it.
constexpr float kSecondsPerMinute = 60;

UserOffLineData ApplyTimeAway(const Reply& reply) {
    UserOffLineData away;
    // Saturate keeps a very long absence within the range of int. An absence of 600 seconds gives
    // 10 minutes.
    away.MinuateTimeData = Saturate<int>(static_cast<float>(reply.Amount("OffLineSeconds")) / kSecondsPerMinute);
    // ApplyGains takes the reply and returns the gains, which are sorted here for display. Goods
    // other than experience and gold end up in neither the two fields nor the list.
    for (const ItemInfo& gain : ApplyGains(reply)) {
        if (IsGoods(gain, Config::TYPE_GOODS::EXP)) away.RewardExp = gain.Count;
        if (IsGoods(gain, Config::TYPE_GOODS::GOLD)) away.RewardGold = gain.Count;
        if (gain.Type != Config::TYPE_ITEM::GOODS) away.ResultDatas.push_back(gain);
    }
    return away;
}

void OnGetUserOffLineData(const Reply& reply, const ReplyCallback& callback) {
    // The gains are applied while the event's argument is built, so listeners hear of them only
    // afterwards.
    if (reply.Succeeded()) ReplyEvents::Instance().TimeAwayPaid.Emit(ApplyTimeAway(reply));
    callback(reply);
}

void OnGetUserAttendanceData(const Reply& reply, const ReplyCallback& callback) {
    // Totals are taken only from a success; otherwise the list is empty. The attendance count
    // below is stored whenever the reply holds one, whatever its result.
    const std::vector<ItemInfo> totals = reply.Succeeded() ? ReadItems(reply, "ResultDatas") : std::vector<ItemInfo>();
    const auto taken = reply.Holds("AttendanceCount") ? std::optional(reply.Int("AttendanceCount")) : std::nullopt;
    ApplyTotals(totals);
    if (taken) UserData<PlayerProgress>().GetAttendanceCount.Set(*taken);
    callback(reply);
}

void ShowClaimedDays(const Reply& reply) {
    ReplyEvents::Instance().FirstDaysClaimed.Emit(reply.Ints("RewardInfos"));
}

void OnGetAttendanceFirstInfo(const Reply& reply, const ReplyCallback& callback) {
    // FAILE is the answer that reports the first days as closed. Any other refusal, or a success
    // without "RewardInfos", emits neither event.
    if (reply.Result() == RESULT_TYPE::FAILE) {
        ReplyEvents::Instance().FirstDaysClosed.Emit(true);
    } else if (reply.Succeeded() && reply.IsList("RewardInfos")) {
        ShowClaimedDays(reply);
        ReplyEvents::Instance().FirstDaysClosed.Emit(false);
    }
    if (reply.Holds("AttendanceCount"))
        UserData<PlayerProgress>().GetAttendanceFirstCount.Set(reply.Int("AttendanceCount"));
    callback(reply);
}

// The day is bound in when the request is sent, so the log below does not depend on the reply to
// name it. Only an accepted claim is logged.
void OnRewardAttendanceFirst(int day, const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        if (reply.IsList("RewardInfos")) ShowClaimedDays(reply);
        ApplyTotals(reply);
        MyLogNewDailyStempData::Log(day);
    }
    callback(reply);
}

}  // namespace

void AttendanceRequests::SendUpdateLogOutData(Callback callback) {
    Post(Api::Named("UpdateLogOutData"), {}, ToastRefusal, callback);
}

void AttendanceRequests::SendGetUserOffLineData(Callback callback) {
    Post(Api::Named("GetUserOffLineData"), {}, OnGetUserOffLineData, callback);
}

void AttendanceRequests::SendGetUserAttendanceData(Callback callback) {
    Post(Api::Named("GetUserAttendanceData"), {}, OnGetUserAttendanceData, callback);
}

void AttendanceRequests::SendGetAttendanceFirstInfo(Callback callback) {
    Post(Api::Named("GetAttendanceFirstInfo"), {}, OnGetAttendanceFirstInfo, callback);
}

void AttendanceRequests::SendRewardAttendanceFirst(int index, Callback callback) {
    Post(Api::Named("RewardAttendanceFirst"), {index}, std::bind_front(OnRewardAttendanceFirst, index), callback);
}
