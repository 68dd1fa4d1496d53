/*
 * Keeps the main battle screen in step with the player's records and the running battle. What
 * lasts as long as the screen is bound on creation: taps, layers and loot notices. The first
 * showing in a session binds the rest to that session, so those subscriptions and the
 * tenth-of-a-second timer end with it. Loot arrives as an event and is fed piece by piece into a
 * row of notices.
 */
#include "screens/main/hud/HUDMain.h"

#include "battle/controller/InGameController.h"
#include "engine/animation/Animator.h"
#include "engine/reactive/Timer.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/GameRoot.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerLinks.h"
#include "player/store/PlayerQuests.h"
#include "player/store/RunningBattle.h"
#include "screens/main/hud/cells/CellEquipmentGet.h"
#include "server/ReplyEvents.h"

REGISTER_SCREEN(HUDMain, "UI/Page/HUDMain", true);

namespace {

constexpr float kLayerFadeSeconds = 0.2f;
constexpr float kTopOffset = 115;
constexpr float kBottomOffset = 100;
constexpr double kDropNoticeSeconds = 0.3;

bool IsTimed(Config::TYPE_BATTLE type) {
    using enum Config::TYPE_BATTLE;
    return type == DUNGEON || type == ADVANCEMENT || type == ARENA;
}

}  // namespace

void HUDMain::OnCreate() {
    UIBase::OnCreate();
    SettingHUDLayout(false);
    SettingLayerProperties();
    CheckRepeatBattle->Changed().Subscribe(this, [this](bool value) { ListenerBattleRepeat(value); });
    BindButtons();
    SettingMenu();
    ReplyEvents::Instance().EquipmentLooted.Subscribe(this, [this](const auto& looted) { DrawRewardItem(looted); });
    AnimQuest->SetBool(Config::ANIM_QUEST_COMPLETE, true);
    _originAlwaysQuestPos = ObjLayerQuest->AnchoredPosition();
    // The cut-in waits faded out, and then shows the face of whichever hero is called: it asks for them all ahead.
    AnimLink->GetNode().SetWantsPicturesAhead(true);
}

void HUDMain::OnShowBefore() {
    UIBase::OnShowBefore();
    // Showing the screen again within one session must not subscribe a second time, or each change
    // would be handled twice. The steps below bind to `session_`, so it is set before them.
    if (session_.IsAlive()) return;
    session_ = GameRoot::Instance().Session();
    boss_.Renew();
    FoldMenu();

    SyncData();
    FollowBattle();
    SettingTimer();
    SettingAdEvent();
    SettingSkillSlot(TYPE_HUD_SKILL_SLOT::SKILL_SLOT);

    SettingInsideMatkering();
    SettingAttendance();
    SettingChatting();
    SettingTutorial();
    SettingMailBox();
    SettingQuest();
    SettingEvent();
    DrawSkill();
}

void HUDMain::SettingLayerProperties() {
    // ShowHUDLayerObject uses a TYPE_LAYER value as the index into this list, so the nodes must be
    // in the order of that enum.
    for (Node* layer : ObjLayerProps) GroupLayerProps.push_back(&layer->GetOrAddComponent<CanvasGroup>());
}

void HUDMain::ShowHUDLayerObject(bool isShow, TYPE_LAYER type, bool includeSetActive) {
    const auto index = static_cast<size_t>(type);
    if (index >= GroupLayerProps.size()) return;
    CanvasGroup& group = *GroupLayerProps[index];
    // Takes effect at once, so a layer that is fading out no longer catches taps.
    group.SetBlocksPointer(isShow);
    Tweens::Fade(group, isShow ? 1 : 0, kLayerFadeSeconds);
    if (includeSetActive) group.SetActive(isShow);
}

void HUDMain::SettingHUDLayout(bool isFit) {
    // The HUD is shrunk by both margins and shifted by half their difference. With the bottom menu
    // that is 215 less height and a shift of -7.5; without it, 115 and -57.5.
    const float bottom = isFit ? 0 : kBottomOffset;
    GetNode().SetSizeDelta({0, -(kTopOffset + bottom)});
    GetNode().SetAnchoredPosition({0, (bottom - kTopOffset) / 2});
}

void HUDMain::SyncData() {
    DeviceRecords& device = UserData<DeviceRecords>();
    PlayerGrowth& growth = UserData<PlayerGrowth>();
    PlayerQuests& quests = UserData<PlayerQuests>();
    growth.Level.Subscribe(session_, [this] { DrawLinkGauge(); });
    for (const auto& hero : UserData<PlayerLinks>().LinkSlot)
        hero.Subscribe(session_, [this] { DrawLinkFacesAhead(); });
    SyncBars();
    // Set silently, so that a stored option does not come back through ListenerBattleRepeat as if
    // the player had tapped the box.
    device.PlayOptionData.OptionBattleRepeat.Subscribe(session_,
                                                       [this](bool on) { CheckRepeatBattle->SetIsOnSilently(on); });
    device.PlayOptionData.OptionBattleAuto.Subscribe(session_,
                                                     [this](bool on) { AnimAuto->SetBool(Config::ANIM_ON, on); });
    quests.QuestAlways.Subscribe(session_, [this](const auto& quest) { AlwaysQuestInfo(quest); });
    SyncBuffDatas();
}

void HUDMain::SettingTimer() {
    Timer::Every(session_, Config::TIME_TENTHS_SEC, [this] { SecTimer(); });
}

void HUDMain::SecTimer() {
    const InGameController* battle = InGameController::GetInGameController();
    // While the battle is paused or absent, neither the cool times nor the battle clock moves.
    if (!battle || battle->IsPause) return;
    DrawCoolTimes();

    RunningBattle& user = UserData<RunningBattle>();
    const float left = user.BattleTimer.Get();
    // Takes off one tick's worth, matching the interval in SettingTimer; changing one means
    // changing the other.
    if (IsTimed(user.TypeBattle) && left > 0) user.BattleTimer.Set(left - Config::TIME_TENTHS_SEC);
}

void HUDMain::DrawRewardItem(std::deque<ItemInfo> reward) {
    // Each batch of loot gets its own timer and its own queue, which the callback owns and
    // empties.
    const auto ticker = std::make_shared<Subscription>();
    *ticker = Timer::Every(session_, kDropNoticeSeconds, [this, ticker, reward = std::move(reward)]() mutable {
        // FeedDropNotices reads the front of the queue, so it must not be given an empty one. The
        // timer therefore ends on the tick after the last item was taken, or on its first tick for
        // an empty batch.
        reward.empty() ? ticker->Dispose() : FeedDropNotices(reward);
    });
}

void HUDMain::FeedDropNotices(std::deque<ItemInfo>& reward) {
    bool fed = false;
    for (CellEquipmentGet* notice : EquipmentGets) {
        // Notices already playing move up to make room, and the first idle one takes the item:
        // with one playing and two idle, the third stays idle. If all are playing, the item waits
        // in the queue for the next tick.
        if (notice->IsPlay) {
            notice->MoveUp();
        } else if (!std::exchange(fed, true)) {
            notice->DrawInfo(reward.front());
            notice->SequenceAction(true);
            reward.pop_front();
        }
    }
}
