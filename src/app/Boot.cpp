// The app root's part in the life of the app: the boot, the game load, the back key and the quit.

#include "app/intro/PageIntro.h"
#include "app/notices/PopupCannotPlay.h"
#include "app/notices/PopupOffLine.h"
#include "app/notices/PopupServerAlert.h"
#include "app/notices/PopupUpdateVersion.h"
#include "app/services/InAppPurchaseManager.h"
#include "app/services/PluginSystem.h"
#include "battle/controller/InGameController.h"
#include "chat/ChatNetworkManager.h"
#include "chat/PopupChatting.h"
#include "engine/core/DataFolder.h"
#include "engine/host/Application.h"
#include "engine/host/InputEvents.h"
#include "engine/scene/DamagedFiles.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Layouts.h"
#include "framework/GameFiles.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/TimeSystem.h"
#include "framework/UtilityUI.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "framework/pools/PoolSystem.h"
#include "framework/popups/PageLoading.h"
#include "framework/popups/PopupAlert.h"
#include "framework/popups/PopupInfoSmall.h"
#include "framework/popups/PopupToastMessage.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "platform/Settings.h"
#include "platform/ZunNative.h"
#include "platform/desktop/LocalServer.h"
#include "player/UserDataSystem.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/events/ZunEventSystem.h"
#include "player/local/LocalRecords.h"
#include "player/local/SaveLoadHelper.h"
#include "screens/features/mail/PopupMailBox.h"
#include "screens/features/ranking/PopupRankingReward.h"
#include "screens/features/stage/PopupStage.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/shop/attendance/PopupAttendance.h"
#include "screens/shop/attendance/PopupAttendanceFirst.h"
#include "screens/shop/packages/PopupTimingPackage.h"
#include "screens/shop/reward/PopupReward.h"
#include "server/requests/EquipmentRequests.h"
#include "tables/Tables.h"
#include "tutorial/PopupCartoon.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

constexpr int kFrameRate = 60;
/// The title page covers the battle for this long while it sets itself up.
constexpr double kRevealSeconds = 1.5;
constexpr float kExitSeconds = 1;

template <class... Screens>
void Preload(Zun::UISystem& screens) {
    (screens.PreLoadUI<Screens>(), ...);
}

/// The screens that must be at hand without waiting for a load.
void PreloadScreens(Zun::UISystem& screens) {
    Preload<PageLoading, PopupAlert, PopupServerAlert, PopupToastMessage, PopupUpdateVersion, PopupAttendanceFirst,
            PopupRankingReward, PopupAttendance, PopupInfoSmall, PopupChatting, PopupOffLine, PopupMailBox, PopupReward,
            PopupStage>(screens);
}

/// As a service of the scene, it releases the settings assets once every node that used them is gone.
struct SettingsAssets {
    ~SettingsAssets() {
        Zun::SoundPlayer::Release();
        Zun::Tables::Release();
    }
};

}  // namespace

void GameRoot::Boot(LocalServer* localServer) {
    localServer_ = localServer;
    Application::Current().OnQuit.Subscribe(this, [this] { OnApplicationQuit(); });
    Application::Current().OnPause.Subscribe(this, [this](bool paused) { _pauseCallback.Emit(paused); });
    // A reply only tells its news. The app opens the popups that show it, since a popup hears nothing until loaded.
    PopupOffLine::OpenOnTimeAway(this);
    PopupTimingPackage::OpenOnNewOffer(this);
    PopupCannotPlay::OpenOnDamage(this);
    StartRoutine(StartUp());
}

Routine GameRoot::StartUp() {
    Scene::Current().Service<SettingsAssets>();
    Application::Current().targetFrameRate = kFrameRate;
    Application::Current().keepsScreenAwake = true;
    ZunNative::SetAdvertiserTrackingEnabled(true);
    // Before anything of the player's is opened, and before the game's own files are first loaded, which would
    // only log what the check tells the player.
    Fonts::OpenEveryFace();
    if (TellWhatIsDamaged(GameFiles::FindDamaged())) co_return;
    DataFolder::Current().RemoveStaleDrafts();

    InGameController& battle = InGameController::CreateIn(Scene::Current().Root());
    InGameUIController& overlay = InGameUIController::CreateIn(Scene::Current().Root());
    Layouts::Load("DEBUG_UI", GetNode());
    PreloadScreens(UISystem());
    Intro = &Layouts::Load<PageIntro>("PageIntro", GetNode());
    Intro->Init();
    if (localServer_) {
        localServer_->Start();
        co_await Wait::Until([this] { return localServer_->Poll() != LocalServer::State::Starting; });
        if (localServer_->Poll() == LocalServer::State::Refused) {
            TellWhyServerRefused();
            co_return;
        }
        Settings::Current().serverUrl = localServer_->Address();
    }
    PoolSystem().Init(battle.GetNode(), overlay.GetNode());
    PluginSystem().Init();
    co_await ZunAnalyticsProp::InitAnalytics();
    co_await TimeSystem::GetUTCTime();

    Zun::Tables::Create();
    co_await Wait::NextFrame();
    Zun::SoundPlayer::Create();
    co_await Wait::NextFrame();

    IsInit = true;
    UserData().InitUserData();
    UserData().LoadApplicationData();
    ShowPageIntro();
}

void GameRoot::SpeakThePlayersLanguage() {
    const auto options = SaveLoadHelper::PrefsDataLoad<Game::Model::OptionData>(Config::KEY_PLAYERPREFS_OPTION);
    Zun::LocalizeExtention::SetLanguage(options ? options->OptionLanguage.Get() : UtilityUI::GetDeviceLanguage());
}

bool GameRoot::TellWhatIsDamaged(const std::vector<std::string>& files) {
    if (files.empty() && FontLibrary::Installed().Damaged().empty()) return false;
    SpeakThePlayersLanguage();
    // The panel opens on what is added here, or on the damaged fonts.
    for (const std::string& file : files) DamagedFiles::Current().Add(file);
    return true;
}

void GameRoot::TellWhyServerRefused() {
    SpeakThePlayersLanguage();
    Intro->StopLoading();
    PopupCannotPlay::Open(PopupCannotPlay::OfRefusal(localServer_->Refusal()), localServer_->RefusedFile());
}

void GameRoot::ShowPageIntro() {
    loading_.Dispose();
    gameLoaded_ = false;
    if (!Intro) return;
    Intro->DrawInfo([this] { CallbackIntro(); });
    Intro->LoadTable();
}

void GameRoot::CallbackIntro() {
    loading_ = StartRoutine(Loading());
}

Routine GameRoot::Loading() {
    co_await Wait::NextFrame();
    // A cartoon that was closed unfinished, when an earlier load was cleared, would never finish.
    if (const auto* cartoon = UISystem().GetUI<PopupCartoon>())
        co_await Wait::Until([cartoon] { return cartoon->IsFinished.Get() || !cartoon->IsShown(); });
    co_await LoadGameData();
}

Routine GameRoot::LoadGameData() {
    gameLoaded_ = true;
    InAppManager().InitializePurchasing();
    InAppManager().ForwardPendingPurchases();
    BuffSystem().Init();
    EventSystem().Init();
    EventSystem().StartAll();
    TutorialSystem().Init();
    UserData().LoadUserData();
    UISystem().OpenUI<HUDTop>();
    UISystem().OpenUI<HUDBottom>();
    UISystem().OpenUI<HUDMain>();
    InGameUIController::Instance().LoadUI();
    InGameController::Instance().LoadGame();
    ChatNetworkManager::Instance().Initalize();
    co_await Wait::Seconds(kRevealSeconds);
    Intro->Hide();
}

void GameRoot::Update() {
    if (IsInit && InputEvents::Current().BackPressed()) AskToExit();
}

void GameRoot::AskToExit() {
    const PopupAlert* alert = UISystem().GetUI<PopupAlert>();
    if (!alert || alert->IsActiveAndEnabled()) return;
    UIHelper::Confirm(Zun::GetString("common_guide"), Zun::GetString("str_game_exit"), [this] {
        WaitSecondCallback(kExitSeconds, [this] {
            UISystem().LockScreen(true, true);
            ZunNative::AndroidExit();
        });
    });
}

void GameRoot::OnApplicationQuit() {
    if (!IsInit) return;
    // Without a loaded game the preset is a mere default, which would replace the player's own.
    if (gameLoaded_) Server<EquipmentRequests>().SendGetUserHeroLinkData(UserData().LinkPreset);
    ChatNetworkManager::Instance().SendLeaveChatRoom();
    UserData().SavePlayUserData();
}
