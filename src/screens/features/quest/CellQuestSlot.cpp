/*
 * Shows one quest and sends the claim for its reward. DrawInfo binds the row to a shared quest
 * record, and from then on changes of CurrentTaskCount drive DrawState, which sets the bar, the
 * count and the buttons. For a play-time quest a timer raises that same count once a second, so
 * its ticks are drawn by the same path. A claim first reports the time played, then asks for the
 * reward, and hands the outcome to the owner's callback.
 */
#include "screens/features/quest/CellQuestSlot.h"

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizeExtention.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerProgress.h"
#include "screens/features/quest/QuestLists.h"
#include "server/WebSyncManager.h"
#include "server/requests/QuestRequests.h"
#include "tables/rows/QuestTables.h"

REGISTER_COMPONENT(CellQuestSlot);

using Config::QUEST;
using Config::TYPE_QUEST;

void CellQuestSlot::OnCreate() {
    BtnReward->OnClick(this, [this] { OnClickReward(); });
}

Vec2 CellQuestSlot::RewardButtonPosition() const {
    return BtnReward->GetNode().WorldPosition();
}

void CellQuestSlot::DrawInfo(QUEST type, std::shared_ptr<UserQuestData> quest) {
    // The old timer and subscription go before the quest is swapped, since CountSecond adds to
    // whatever quest the cell holds when it fires.
    Release();
    _type = type;
    _userQuestData = std::move(quest);
    claimed_ = Quest().Complete;
    TextLevel->SetActive(type == QUEST::REPEAT);
    TextLevel->SetText(Format("{0}{1}", Zun::GetString("common_level2"), Quest().Level));
    TextInfo->SetText(Zun::GetString(Format("str_quest_title{0}", Quest().TaskType)));
    DrawReward();

    if (Quest().TaskType == TYPE_QUEST::PLAY_TIME) {
        _obsSec = Timer::Every(GameRoot::Instance().Session(), 1, WhileAlive(this, [this] { CountSecond(); }));
    }
    // Nothing else here calls DrawState, so the bar and buttons depend on this subscription. It
    // comes last because DrawState needs claimed_ and the quest in place.
    _obsCurrentTask = Quest().CurrentTaskCount.Subscribe(this, [this] { DrawState(); });
}

void CellQuestSlot::Release() {
    _obsSec.Dispose();
    _obsCurrentTask.Dispose();
}

void CellQuestSlot::DrawReward() {
    const auto row = Zun::GetTable<Zun::QuestInfo>().GetData({Config::ToInt(_type), Quest().Index});
    RewardType = static_cast<Config::TYPE_ITEM>(row.reward_type);
    RewardIndex = row.reward_idx;
    RewardCount = QuestLists::RewardCount(Quest());
    TextRewardCount->SetText(Format("x{0}", RewardCount));
    CellItem->InitDraw();
    CellItem->DrawInfo(RewardType, RewardIndex, RewardCount);
    CellItem->ShowBgItem(false);
    CellItem->ShowCellText(false);
}

void CellQuestSlot::DrawState() {
    const int progress = Quest().CurrentTaskCount.Get();
    const int goal = Quest().TaskCount;
    // A goal of 0 counts as reached, which also keeps it out of the division. With a goal of 5, a
    // count of 3 fills 0.6 of the bar; 7 fills it whole, though the text still reads 7/5.
    const bool isReached = progress >= goal || goal <= 0;
    BarQuest->SetValue(isReached ? 1 : static_cast<float>(progress) / static_cast<float>(goal));
    TextQuestCount->SetText(Format("{0}/{1}", progress, goal));

    const bool isClaimable = isReached && !claimed_;
    const bool isFinished = claimed_ && QuestLists::CheckQuestEnd(Quest());
    BtnReward->SetActive(isClaimable);
    ImgAllComplete->SetActive(isFinished);
    BtnInComplete->SetActive(!isClaimable && !isFinished);
    // The badges are redrawn only when the row becomes claimable or stops being so, not at each
    // tick of the timer.
    if (std::exchange(_prevInteractable, isClaimable) != isClaimable) {
        RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_QUEST);
    }
}

void CellQuestSlot::CountSecond() {
    ReactiveProperty<int>& seconds = _userQuestData->CurrentTaskCount;
    // A daily quest stops counting at its goal; the other kinds count on past it.
    if (_type == QUEST::DAILY && seconds.Get() >= Quest().TaskCount) return;
    // Stays at the largest int instead of wrapping round. Set notifies the subscribers, which is
    // how the tick reaches the screen.
    seconds.Set(SaturatingAdd(seconds.Get(), 1));
}

void CellQuestSlot::OnClickReward() {
    if (Quest().TaskType != TYPE_QUEST::PLAY_TIME) WebSyncManager::Instance().FlushALL();
    // The claim's reply carries every quest's count as the server holds it, so the time played that the page has
    // counted since it opened goes there first: else the page would draw the older count of time played again.
    Server<QuestRequests>().SendUpdateUserQuestCount(TYPE_QUEST::PLAY_TIME,
                                                     UserData<PlayerProgress>().UserUpdatePlayTime(),
                                                     ReplyCallback::Waiting(this, [this] { SendClaim(); }));
}

void CellQuestSlot::SendClaim() {
    // The callback hears of refusals too, as false. It is called without a check, so the owner
    // sets it before a claim can be made.
    const auto onReply = [this](const Reply& reply) { _onRewardCallback(reply.Succeeded()); };
    Server<QuestRequests>().SendCompleteUserQuest(_type, Quest().Index, ReplyCallback::Waiting(this, onReply));
}
