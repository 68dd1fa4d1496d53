// What a sign-in starts: the heroes, the periodic jobs and the opening popups. All of it is owned by the session.

#include "app/options/PopupOption.h"
#include "app/saving/AFKDetector.h"
#include "app/saving/PopupSavingMode.h"
#include "battle/controller/ControllerShared.h"
#include "battle/controller/OpeningSequence.h"
#include "chat/ChatNetworkManager.h"
#include "chat/ChatWiring.h"
#include "chat/PopupNotice.h"
#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/reactive/Timer.h"
#include "framework/TimeSystem.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataSystem.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/features/mail/PopupMailBox.h"
#include "server/ReplyCallback.h"
#include "server/requests/AttendanceRequests.h"
#include "server/requests/BattleRequests.h"
#include "server/requests/EventRequests.h"
#include "server/requests/QuestRequests.h"
#include "server/requests/RewardRequests.h"
#include "tables/rows/Define.h"

using namespace Config;
using namespace ControllerShared;
using Zun::Utility::ConvertMinuateToSeconds;

namespace {

/// After the daily reset each player waits up to this long, so that they do not all ask the server at once.
constexpr int kResetSpreadSeconds = 120;
constexpr double kSavingModeDelaySeconds = 0.033;
constexpr double kEventRefreshSeconds = 3600;

// The callback hears of both pausing and returning; the action runs on the return alone.
void OnResume(Action action) {
    GameRoot::Instance().PauseCallback(Session(), [action = std::move(action)](bool paused) {
        if (!paused) action();
    });
}

void SettingVolumes() {
    Zun::SoundPlayer& sounds = Zun::SoundPlayer::Instance();
    sounds.SetBGMVolume(Zun::Define::Float("bgm_sound_volume"));
    sounds.SFXVolume = Zun::Define::Float("sfx_sound_volume");
}

void StartIdleDetection(InGameController& battle) {
    // The table gives minutes and the detector takes seconds: 5 becomes 300.
    const int seconds = Zun::Utility::ConvertMinuateToSeconds(Zun::Define::Int("auto_switch_sleep"));
    const auto report = [&battle](bool isIdle) { battle.IsAfk.Set(isIdle); };
    // The report holds a reference to the battle, so it is tied to the battle's life.
    AFKDetector::StartDetection(WhileAlive(&battle, report), seconds);
}

void SettingPlayTime() {
    UserData().StartPlayTime();
    GameRoot::Instance().PauseCallback(Session(), [](bool paused) { UserData().PausePlayTime(paused); });
}

void SettingAttendance(InGameController& battle) {
    battle.OnResetDaily.Subscribe(Session(), [] {
        // The wait is rolled anew at each reset, and it belongs to the session, so a sign-out
        // during it cancels the popups.
        Timer::After(Session(), Random::Game().Range(0, kResetSpreadSeconds),
                     OpeningSequence::SettingOpeningPopupSequence);
    });
}

void SettingSavingMode(InGameController& battle) {
    battle.IsAfk.Subscribe(Session(), [&battle](bool isIdle) {
        // A battle that is paused when the report comes, such as during a transition, does not
        // open the saving screen.
        if (!isIdle || battle.IsPause) return;
        UIHelper::OpenUI<PopupSavingMode>();
    });
}

// Asks the server for the buffs on each return to the game and at the daily reset. Listeners are
// told only once the answer is there.
void SettingBuffList(InGameController& battle) {
    const auto refresh = [&battle] {
        Server<RewardRequests>().SendGetUserBuffList({Session(), [&battle] { battle.OnBuffsChanged.Emit(); }});
    };
    OnResume(refresh);
    battle.OnResetDaily.Subscribe(Session(), refresh);
    // Gives the listeners a first update from the buffs already at hand, without a request.
    battle.OnBuffsChanged.Emit();
}

void SettingOffline() {
    Timer::After(Session(), ConvertMinuateToSeconds(OFFLINE_TIME_UPDATE_MINUATE),
                 [] { Server<AttendanceRequests>().SendUpdateLogOutData(); });
    GameRoot::Instance().PauseCallback(Session(), [](bool paused) {
        // Going to the background sends the offline information; coming back asks for the offline
        // data.
        paused ? OpeningSequence::SendOfflineInfo() : Server<AttendanceRequests>().SendGetUserOffLineData();
    });
}

void ReportPlayTime(int seconds) {
    Server<QuestRequests>().SendUpdateUserQuestCount(TYPE_QUEST::PLAY_TIME, seconds);
}

void SettingRanking() {
    UserDataSystem& user = UserData();
    // Subscribed before the colour is set on the next line, so that RankColorHex takes on that
    // first colour too.
    user.RankColor.Subscribe(Session(), [&user](Color color) { user.RankColorHex = color.ToHex(); });
    user.RankColor.Set(UtilityUI::GetRankColor(user.GetMyRanking(TYPE_RANKING::STAGE)->Rank));
    Timer::Every(Session(), PLAY_TIME_QUEST_UPDATE_SECOND, [&user] { ReportPlayTime(user.UserUpdatePlayTime()); });
}

/// The server counts play time only up to its last report, and the next sign-in starts its count anew: what was played
/// since the last report is reported however the game ends, or it would go with the game. Both ends belong to the
/// session, so that each game reports its last stretch once.
void SettingLastPlayTime(InGameController& battle) {
    const auto reportTheRest = [] { ReportPlayTime(UserData().UserEndPlayTime()); };
    Application::Current().OnQuit.Subscribe(Session(), reportTheRest);
    // ClearGame emits this before it ends the session, while the subscription still lives.
    battle.OnGameEnding.Subscribe(Session(), reportTheRest);
}

void SettingMailBox() {
    GameRoot::Instance().UISystem().GetUI<PopupMailBox>(
        [](PopupMailBox& box) { box.GetMailBoxInfo(PopupMailBox::TYPE_TAB::MAIL, false); });
}

void LoadNewSeason(TYPE_DUNGEON kind) {
    // The floors popup is closed when the new list arrives, because it may still show the floors
    // of the old season.
    Server<BattleRequests>().SendGetUserDugeontList(
        kind, ReplyCallback::Waiting(Session(), [] { UIHelper::CloseUI<PopupDungeonFloors>(); }));
}

void SettingDungeon() {
    for (const auto& dungeon : UserData().UserDungeonInfo) {
        // Only changes count: "no season" is also how every dungeon starts, before its countdown has ticked.
        dungeon->IsSeason.Changed().Subscribe(Session(), [kind = dungeon->Type](bool isSeason) {
            // The end of a season loads the next; the change back to true, once the new one runs,
            // needs no request.
            if (!isSeason) LoadNewSeason(kind);
        });
    }
    GameRoot::Instance().UISystem().PreLoadUI<PopupDungeonClear>();
}

void SwitchSavingMode(bool on) {
    if (!on) return UIHelper::CloseUI<PopupSavingMode>();
    // The options popup is closed from the callback, when the saving screen is there to take its
    // place.
    UIHelper::OpenUI<PopupSavingMode>([](auto&) { UIHelper::CloseUI<PopupOption>(); });
}

void SettingOption() {
    UserDataSystem& user = UserData();
    // Loaded before the subscriptions below, which would otherwise act on the defaults and could
    // save them over the player's choices.
    user.LoadOptionData();
    const auto& options = user.OptionData;
    options.OptionBGM.Subscribe(Session(), [&user](bool on) {
        Zun::SoundPlayer::Instance().SetBGMVolumeOn(on);
        user.SaveOptionData();
    });
    options.OptionSFX.Subscribe(Session(), [&user](bool on) {
        Zun::SoundPlayer::Instance().SoundVolumeOn = on;
        user.SaveOptionData();
    });
    // The switch waits a moment instead of opening or closing popups from within the option's own
    // change. As the timer belongs to the session, a sign-out drops it.
    options.OptionSavingMode.Subscribe(
        Session(), [](bool on) { Timer::After(Session(), kSavingModeDelaySeconds, [on] { SwitchSavingMode(on); }); });
    options.OptionEffect.Subscribe(Session(), [&user] { user.SaveOptionData(); });
}

void SettingEvent() {
    // Shared by the hourly timer and the return to the game, since an event may begin or end while
    // the game is in the background.
    const auto refresh = [] { Server<EventRequests>().SendUserEventList(); };
    Timer::Every(Session(), kEventRefreshSeconds, refresh);
    OnResume(refresh);
}

void SettingNotice() {
    // Only a change opens the notice, so the version known at sign-in does not.
    UserData().PlayUserData.LastNoticeVersion.Changed().Subscribe(Session(), [] { UIHelper::OpenUI<PopupNotice>(); });
    // The timer merely asks for the notice information; opening the popup is left to the
    // subscription above.
    Timer::Every(Session(), ConvertMinuateToSeconds(NOTICE_UPDATE_MINUATE), [] { OpeningSequence::SendNoticeInfo(); });
}

}  // namespace

// Builds the signed-in game. The timers and subscriptions set up here belong to the session, so
// EndSession in ClearGame stops them, and the next sign-in can register them again without
// doubles.
void InGameController::LoadGame() {
    // Leaves the battle paused and undecided outcomes closed while the game is put together;
    // CallBackStageAction later lets the first battle run.
    Suspend();
    SettingVolumes();
    StartIdleDetection(*this);
    OnGameLoaded.Emit();
    CreateCharacter();
    SettingPlayTime();
    Timer::Every(Session(), 1, [this] { DailyResetTimer(); });
    SettingAttendance(*this);
    SettingSavingMode(*this);
    SettingBuffList(*this);
    SettingOffline();
    SettingRanking();
    SettingLastPlayTime(*this);
    SettingMailBox();
    SettingDungeon();
    SettingOption();
    SettingEvent();
    SettingNotice();
    // Comes after the options, dungeons and notices are wired, so that popups opened by the
    // sequence find their listeners in place.
    OpeningSequence::SettingOpeningPopupSequence();
    // Stored for the chat manager to call; nothing is wired at this point.
    ChatNetworkManager::Instance().OnInitalize = Chat::Wire;
}
