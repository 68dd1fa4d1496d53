/*
 * Lists the quests of one kind per tab, keeps the tab badges current and plays out a claimed
 * reward. A fetch runs in two steps, the time played first and the list after it; when the list
 * arrives the tab changes and the rows are drawn. _type therefore names the kind last drawn, not
 * the one last tapped. Badges are worked out from the lists of all the tabs, whichever is shown,
 * and Init watches those lists for quests that become claimable.
 */
#include "screens/features/quest/PopupQuest.h"

#include <algorithm>
#include <array>

#include "engine/core/Saturate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundPlayer.h"
#include "player/analytics/Milestones.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerProgress.h"
#include "screens/features/quest/CellQuestSlot.h"
#include "screens/features/quest/QuestLists.h"
#include "screens/main/effects/InGameUIController.h"
#include "server/WebSyncManager.h"
#include "server/requests/QuestRequests.h"

REGISTER_SCREEN(PopupQuest, "UI/Popup/PopupQuest");

using Config::QUEST;

namespace {

/// A tab's badge has its kind as its id.
constexpr auto kBadge = RedDotSystem::TYPE_NOTI::QUEST_OK_REWARD;
// The order is that of the Tabs on screen: index 0 is DAILY.
constexpr std::array kTabKinds{QUEST::DAILY, QUEST::REPEAT, QUEST::ACHIEVEMENT};

}  // namespace

void PopupQuest::OnCreate() {
    UIBase::OnCreate();
    for (int tab = 0; tab < std::ssize(kTabKinds); ++tab) {
        const QUEST kind = kTabKinds[tab];
        Tabs[tab]->PointerClick().Subscribe(this, [this, kind] {
            if (kind != _type) GetQuestInfo(kind);
        });
        RedDotSystem::Instance().Create({.Type = kBadge, .Id = Config::ToInt(kind), .Parent = &Tabs[tab]->GetNode()});
    }
    RedDotSystem::Instance().SetDraw(this, RedDotSystem::TYPE_DRAW::DRAW_QUEST, [this] { DrawRedDot(); });
}

void PopupQuest::Init() {
    // Drops the watches of an earlier Init, which would otherwise pile up beside the new ones.
    watches_.Renew();
    for (const QUEST kind : kTabKinds) {
        for (const auto& quest : QuestLists::Of(kind)) {
            // The handler is held by the quest's own property, so it takes a plain pointer; a
            // shared one would have the quest keep itself alive.
            quest->CurrentTaskCount.Changed().Subscribe(watches_, [this, watched = quest.get()] {
                if (QuestLists::IsClaimable(*watched)) DrawRedDot();
            });
        }
    }
    DrawRedDot();
}

void PopupQuest::SetUpCell(CellQuestSlot& cell) {
    cell.SetCallbackReward([this, &cell](bool isRewarded) {
        // A redraw after a refusal would show as claimed the quests that the device has marked complete since the
        // fetch.
        if (!isRewarded) return;
        // Runs before the redraw, because DrawInfo may give this cell another quest and the logs
        // and the effect read the claimed one from it.
        CallbackQuestReward(cell);
        DrawInfo();
    });
}

void PopupQuest::GetQuestInfo(QUEST type) {
    WebSyncManager::Instance().FlushALL();

    // On failure the toggles are set back to _type, as the tapped one may already be on while the
    // old list still shows.
    const ReplyCallback finish = ReplyCallback::Waiting(
        this, [this, type] { CallbackQuestInfo(type); }, [this] { DrawTabs(); });
    const auto fetchList = [type, finish] { Server<QuestRequests>().SendGetUserQuestList(type, finish); };
    // The list is requested only after the time played has been accepted, so that it can include
    // it. If this first step fails, finish is told to give up and no list is requested.
    Server<QuestRequests>().SendUpdateUserQuestCount(
        Config::TYPE_QUEST::PLAY_TIME, UserData<PlayerProgress>().UserUpdatePlayTime(),
        ReplyCallback::Waiting(this, fetchList, [finish] { finish.GiveUp(); }));
}

void PopupQuest::CallbackQuestInfo(QUEST type) {
    // The scroll position is reset only when the kind changes; fetching the same tab again leaves
    // the player's place in the list.
    if (std::exchange(_type, type) != type) ScrollList->SetVerticalPosition(1);
    DrawInfo();
}

void PopupQuest::DrawTabs() {
    for (int tab = 0; tab < std::ssize(kTabKinds); ++tab) Tabs[tab]->SetIsOn(kTabKinds[tab] == _type);
}

void PopupQuest::DrawInfo() {
    // Every row lets go first, as the new list may be shorter or in another order. A row left
    // bound to a play-time quest would keep its timer, and two rows on one quest would count each
    // second twice.
    for (CellQuestSlot* cell : _cellList) cell->Release();
    _cellList.Draw(QuestLists::Shown(_type),
                   [this](CellQuestSlot& cell, const auto& quest) { cell.DrawInfo(_type, quest); });
    DrawRedDot();
}

void PopupQuest::DrawRedDot() {
    for (const QUEST kind : kTabKinds) {
        // One claimable quest is enough to light the tab, and a tab with none is switched off.
        const bool hasReward = std::ranges::any_of(QuestLists::Of(kind),
                                                   [](const auto& quest) { return QuestLists::IsClaimable(*quest); });
        RedDotSystem::Instance().SetActive(hasReward, kBadge, Config::ToInt(kind));
    }
}

void PopupQuest::CallbackQuestReward(const CellQuestSlot& row) {
    // The reward count is a 64-bit number and the log takes an int, so a larger count is held at
    // the int maximum.
    Game::Model::MyLogGetRubyData::Log(row.Quest(), Saturate<int>(row.RewardCount));
    Game::Model::MyLogDailyQuestClearData::Log(row.Quest());
    Game::Model::MyLogPlayTime3600Data::Log(row.Quest());
    Zun::PlaySound("effect_reward");
    InGameUIController::Instance().ShowRewardUIEffect(row.RewardButtonPosition(), row.RewardType, row.RewardIndex,
                                                      row.RewardCount);
}
