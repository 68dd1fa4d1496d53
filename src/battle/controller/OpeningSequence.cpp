/*
 * Runs the session's opening popups one after another, so that no two steps compete for the
 * screen. Each step is a function that receives a `done` action, asks the server or the player's
 * records whether it has something to show, and calls `done` to let the next one begin. The run is
 * announced to `InGameController` at its start and its end, which holds the guide back in between.
 */
#include "battle/controller/OpeningSequence.h"

#include "app/notices/PopupOffLine.h"
#include "battle/controller/ControllerShared.h"
#include "battle/controller/RankingReward.h"
#include "engine/reactive/Timer.h"
#include "player/store/PlayerRankings.h"
#include "screens/shop/attendance/PopupAttendance.h"
#include "screens/shop/attendance/PopupAttendanceFirst.h"
#include "server/requests/AccountRequests.h"
#include "server/requests/AttendanceRequests.h"
#include "server/requests/ShopRequests.h"
#include "tutorial/ZunTutorialSystem.h"

using namespace ControllerShared;

namespace OpeningSequence {
namespace {

constexpr double kSecondsBetweenRewards = 0.5;

void SendAttendanceFirstInfo(const Action& done) {
    // `done` is copied into the callbacks, since the caller's reference may be gone when the reply
    // arrives.
    const auto offer = [done] {
        auto* popup = UIHelper::GetUI<PopupAttendanceFirst>();
        if (popup && popup->IsRewardAble() && popup->IsValidDays()) {
            return UIHelper::OpenUI<PopupAttendanceFirst>(nullptr, done);
        }
        done();
    };
    Server<AttendanceRequests>().SendGetAttendanceFirstInfo({Session(), offer, done});
}

void SendAttendanceInfo(const Action& done) {
    const auto offer = [done] {
        auto* popup = UIHelper::GetUI<PopupAttendance>();
        if (popup && popup->IsReceieveAble()) {
            const auto show = [](PopupAttendance& opened) { opened.Show(false); };
            return UIHelper::OpenUI<PopupAttendance>(show, done);
        }
        done();
    };
    Server<AttendanceRequests>().SendGetUserAttendanceData({Session(), offer, done});
}

// Shows one reward per call and calls itself again until every entry is empty. An entry's position
// is its ranking kind, so the entry at index 2 opens the reward of the kind with value 2.
void CheckRankingInfo(const Action& done) {
    auto& pending = UserData<PlayerRankings>().RankingRewardList;
    const auto next = std::find_if(pending.begin(), pending.end(), [](const auto& items) { return !items.empty(); });
    if (next == pending.end()) return done();
    const auto kind = static_cast<Config::TYPE_RANKING_REWARD>(next - pending.begin());
    RankingReward::ForLastSeason(kind).Open(WhileAlive(Session(), [next, done] {
        // The entry is emptied only now, and this must precede the next call, which would
        // otherwise find the same entry again.
        next->clear();
        Timer::After(Session(), kSecondsBetweenRewards, [done] { CheckRankingInfo(done); });
    }));
}

void SendTimingPackageInfo(const Action& done) {
    Server<ShopRequests>().SendGetTimingPackageData(ReplyCallback::Finally(Session(), done));
}

// The order here is the order on screen. Each job must call `done` exactly once: without it the
// run never ends and the guide stays held back, and a second call would run the remaining jobs
// twice.
constexpr std::array kJobs{SendAttendanceFirstInfo, SendAttendanceInfo, SendOfflineInfo,
                           SendNoticeInfo,          CheckRankingInfo,   SendTimingPackageInfo};

void RunJobsFrom(size_t job) {
    if (job < kJobs.size()) return kJobs[job](WhileAlive(Session(), [job] { RunJobsFrom(job + 1); }));
    // The run is closed before the tutorial is asked to go on, because the guide begins no step
    // while `IsShowingOpeningPopups` is true.
    InGameController::Instance().EndOpeningPopups();
    GameRoot::Instance().TutorialSystem().ExecuteTutorial();
}

}  // namespace

void SettingOpeningPopupSequence() {
    InGameController::Instance().BeginOpeningPopups();
    RunJobsFrom(0);
}

void SendOfflineInfo(const Action& done) {
    const Action waitForPopup = [done] {
        // If the popup is not on screen by now, nothing would call a hide handler, so the sequence
        // goes on at once.
        if (auto* popup = UIHelper::GetUI<PopupOffLine>(); popup && popup->IsShown()) {
            // The popup may already have a hide handler. It is copied into the new one and runs
            // first, so it is extended and not lost.
            popup->OnUIHideAnother = [first = popup->OnUIHideAnother, done] {
                if (first) first();
                done();
            };
            return;
        }
        done();
    };
    // The time away is marked as spent only once it has been paid.
    const auto markLogOut = [waitForPopup] {
        // The sequence goes on however this request ends, so a failed update cannot stall the
        // popups after it.
        Server<AttendanceRequests>().SendUpdateLogOutData(ReplyCallback::Finally(Session(), waitForPopup));
    };
    Server<AttendanceRequests>().SendGetUserOffLineData({Session(), markLogOut, done});
}

void SendNoticeInfo(const Action& done) {
    Server<AccountRequests>().GetNoticeData(ReplyCallback::Finally(Session(), done));
}

}  // namespace OpeningSequence
