// The bar of the always quest: one running goal, its reward and its claim.

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/store/PlayerQuests.h"
#include "screens/RewardedAd.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"
#include "server/WebSyncManager.h"
#include "server/requests/QuestRequests.h"
#include "server/requests/RewardRequests.h"
#include "tables/Tables.h"

namespace {

// Each claim is logged as a quest event. Indices 33, 44 and 55 log an achievement as well, for
// example "idx33".
void LogClaim(int idx) {
    using namespace ZunAnalyticsProp;
    LogEventWithParameter(LogType::QUEST, "always", {{"idx", idx}});
    for (int milestone : {33, 44, 55}) {
        if (idx == milestone) LogEvent(LogType::ACHIEVE, Format("idx{0}", idx));
    }
}

}  // namespace

// Switches the bar to another quest. The quest must not be null, as its index is read at once. A
// table row with idx 0 stands for no quest: the layer is hidden and no progress is followed.
void HUDMain::AlwaysQuestInfo(const std::shared_ptr<UserQuestData>& quest) {
    _questAlwaysInfo = Zun::GetTable<Zun::QuestAlwaysInfo>().GetData(quest->Index);
    const auto& row = _questAlwaysInfo;
    ObjLayerQuest->SetActive(row.idx != 0);
    ImgQuestReward->SetSprite(UtilityUI::ItemImg(static_cast<Config::TYPE_ITEM>(row.reward_type), row.reward_idx));
    TextQuestRewardCount->SetText(Format("x{0}", row.reward_count));
    // Reset before the subscription below, so that a count already at its goal can mark the quest
    // complete without being undone here.
    SetCompleteAlwaysQuest(false);

    // The old record's subscription goes first; otherwise its counts would be drawn with the new
    // quest's title.
    questProgress_.Dispose();
    if (row.idx != 0) {
        // The subscription lives inside the record, so it cannot outlast it.
        const auto draw = [this, record = quest.get()](int count) { DrawQuestProgress(*record, count); };
        questProgress_ = quest->CurrentTaskCount.Subscribe(session_, draw);
    }
    InGameUIController::Instance().ExecuteTutorialWithAttendance();
}

void HUDMain::DrawQuestProgress(const UserQuestData& quest, int count) {
    const int task = _questAlwaysInfo.quest_type;
    TextQuestInfo->SetText("<color=#A5EFFF>" + Zun::GetString(Format("str_quest_title{0}", task)) + "</color>");
    TextQuestTaskCount->SetText(Format("(<color=#00FF1A>{0}</color>/{1})", count, quest.TaskCount));
    // The skip button is offered only for the ad quest and only while it is unfinished. At 1 of 3
    // it shows; at 3 of 3 it goes and the bar turns to complete.
    BtnAddSkip->SetActive(task == Config::ToInt(Config::TYPE_QUEST::AD_VIEW) && count < quest.TaskCount);
    // A record already marked Complete is left alone, so later counts don't bring its claim back.
    if (!quest.Complete && count >= quest.TaskCount) SetCompleteAlwaysQuest(true);
}

// Switches the whole bar between running and claimable, each widget being set in both directions
// so the call can be repeated. Only completion goes on to flush the sync manager and open the
// panel.
void HUDMain::SetCompleteAlwaysQuest(bool isComplete) {
    TextQuestTaskCount->SetActive(!isComplete);
    ObjQuestInCompletion->SetActive(!isComplete);
    ObjQuestOffIcon->SetActive(!isComplete);
    ObjQuestCompletion->SetActive(isComplete);
    TextQuestClaim->SetActive(isComplete);
    ObjQuestOnIcon->SetActive(isComplete);
    BtnQuestReward->SetInteractable(isComplete);
    ImgQuestAnim->SetHittable(!isComplete);
    if (!isComplete) return;
    WebSyncManager::Instance().FlushALL();
    AnimQuest->SetBool(Config::ANIM_QUEST_COMPLETE, true);
}

// Reads the state from the screen, so a finished quest also gives false while a parent of the
// object is hidden.
bool HUDMain::IsCurrentCompleteAlwaysQuest() const {
    return ObjQuestCompletion->ActiveInHierarchy();
}

void HUDMain::ClaimAlwaysQuest() {
    // Kept apart because AlwaysQuestInfo may replace _questAlwaysInfo with the next quest before
    // the reply arrives, and the effect has to show the reward that was claimed.
    _questAlwaysInfoByEffect = _questAlwaysInfo;
    // Flushed ahead of the claim, so that progress still waiting to sync goes out before the
    // request that depends on it.
    WebSyncManager::Instance().FlushALL();
    Server<QuestRequests>().SendCompleteUserQuest(
        Config::QUEST::ALWAYS, UserData<PlayerQuests>().GetQuestAlways()->Index,
        ReplyCallback::Waiting(this, [this](const Reply& reply) { CallbackQuestReward(reply); }));
    // Logged when the request is sent, whatever the reply turns out to be.
    LogClaim(_questAlwaysInfoByEffect.idx);
}

void HUDMain::CallbackQuestReward(const Reply& reply) {
    if (!reply.Succeeded()) return;
    const auto& row = _questAlwaysInfoByEffect;
    InGameUIController::Instance().ShowRewardUIEffect(ImgQuestReward->GetNode().WorldPosition(),
                                                      static_cast<Config::TYPE_ITEM>(row.reward_type), row.reward_idx,
                                                      row.reward_count);
}

// The ad's result goes to the server as a skip request; nothing is counted locally here, unlike in
// ShowRewardAd.
void HUDMain::WatchAdForQuest() {
    RewardedAd::Watch(session_, ZunAnalyticsProp::TYPE_AD::QUEST_ONLY,
                      [] { Server<RewardRequests>().SendSkipAdsUserQuest(); });
}

void HUDMain::RaiseAlwaysQuest(float pageTop) {
    // The open menu would cover the quest where it now goes.
    AnimMenu->SetTrigger(Config::ANIM_MENU_OFF);
    // How far the HUD's bottom edge lies above its parent's. pageTop is measured in the parent, so
    // this is taken off to get a height within the HUD. With pageTop 900, ownBottom 100 and a
    // layer whose rect starts at -40, y becomes 840, which puts the layer's lower edge at 800 in
    // the HUD and 900 in the parent.
    const float ownBottom = GetNode().WorldRect().min.y - GetNode().Parent()->WorldRect().min.y;
    ObjLayerQuest->SetAnchoredPosition(
        {_originAlwaysQuestPos.x, pageTop - ownBottom - ObjLayerQuest->LocalRect().min.y});
}

void HUDMain::RecoveryAlwaysQuestPosition() {
    ObjLayerQuest->SetAnchoredPosition(_originAlwaysQuestPos);
}
