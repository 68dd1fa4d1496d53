/*
 * Asks the server for ranking boards and draws the one for the chosen tab from PlayerRankings.
 * Opening first reports the play time, then requests the current board, while a timer requests
 * them all at intervals until Hide. Every reply ends in DrawInfo, which reads _type at that
 * moment, so a late reply for another tab redraws the board now selected.
 */
#include "screens/features/ranking/PopupRanking.h"

#include "engine/reactive/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/Utility.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/PlayerRankings.h"
#include "screens/features/ranking/CellRankingSlot.h"
#include "screens/features/ranking/PopupRankingRewardInfo.h"
#include "server/requests/ArenaRequests.h"
#include "server/requests/AttendanceRequests.h"

REGISTER_SCREEN(PopupRanking, "UI/Popup/PopupRanking");

using namespace Config;

namespace {

// The board kinds count from 1 and the tabs from 0: tab 0 is kind 1, tab 4 is kind 5.
TYPE_RANKING KindOfTab(int tab) {
    return static_cast<TYPE_RANKING>(tab + 1);
}

}  // namespace

void PopupRanking::OnCreate() {
    UIBase::OnCreate();
    for (int tab = 0; tab < Tabs.Count(); ++tab) {
        Tabs[tab]->PointerClick().Subscribe(this, [this, tab] {
            // A tap on the tab already open sends no request.
            if (_type != KindOfTab(tab)) OnClick(static_cast<TAB_RANKING>(tab));
        });
    }
    BtnRankRewardInfo->OnClick(this, [this] { OnClickInfo(); });
    CellMyRank->ResetInfo();
}

void PopupRanking::Show() {
    // Showing the popup again without a Hide must not leave two timers running.
    _rankingTimer.Dispose();
    _rankingTimer = Timer::Every(this, Zun::Utility::ConvertMinuateToSeconds(RANKING_TIME_UPDATE_MINUATE),
                                 [this] { RefreshAll(); });
    // The board is requested from the callback, not beside it, so that the play time sent just
    // before can count in it.
    UpdatePlayTime([this] { GetRankingInfo(_type); });
}

void PopupRanking::Hide() {
    UIBase::Hide();
    _rankingTimer.Dispose();
}

void PopupRanking::OnClick(TAB_RANKING tab) {
    _type = KindOfTab(ToInt(tab));
    GetRankingInfo(_type);
    // Draws what is already held without waiting; the reply to the request draws again.
    DrawInfo();
}

void PopupRanking::UpdatePlayTime(Action callback) {
    Server<AttendanceRequests>().SendUpdateLogOutData(ReplyCallback::Waiting(this, std::move(callback)));
}

void PopupRanking::GetRankingInfo(TYPE_RANKING type) {
    Server<ArenaRequests>().SendGetRankingDataList(type, ReplyCallback::Waiting(this, [this] { DrawInfo(); }));
}

void PopupRanking::RefreshAll() {
    for (int tab = 0; tab < Tabs.Count(); ++tab) GetRankingInfo(KindOfTab(tab));
}

void PopupRanking::DrawInfo() {
    const PlayerRankings& user = UserData<PlayerRankings>();
    const auto board = user.GetSortedRankingListByType(_type);
    _cellRankingSlots.Draw(board, [this](CellRankingSlot& cell, const auto& record) { cell.DrawInfo(*record, _type); });
    ObjEmpty->SetActive(board.empty());

    // Reset comes first, so a player with no record, or a board with no entries, leaves the own
    // row unranked rather than showing the last tab's figures.
    CellMyRank->ResetInfo();
    if (const auto own = user.FindMyRanking(_type); own && !board.empty()) CellMyRank->DrawInfo(*own, _type);

    const bool isDungeon = _type == TYPE_RANKING::DUNGEON;
    season_.Draw(isDungeon ? TYPE_DUNGEON::DEFENSE : TYPE_DUNGEON::NONE);
    ObjDungeonTime->SetActive(isDungeon);
}

void PopupRanking::OnClickInfo() const {
    UIHelper::OpenUI<PopupRankingRewardInfo>([](PopupRankingRewardInfo& popup) {
        popup.Show(UserData<PlayerDungeons>().GetUserDungeonInfo(TYPE_DUNGEON::DEFENSE)->SeasonIdx,
                   TYPE_DUNGEON::DEFENSE);
    });
}
