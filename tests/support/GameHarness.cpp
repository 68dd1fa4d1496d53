/*
 * Runs the real game against a server process, taking it from launch through sign-in to battle by
 * stepping frames and tapping what can be reached. `Launch` prepares the server address, language
 * and scripted services before the game boots, `Boot` adds the wait for the title page, and
 * `SignIn` launches if need be and taps on from there. Changes to the account wait in `edits_`
 * until there is one. `ArmFault` and `OnRequest` share `unanswered_`, which tells how many
 * attempts may still time out, and `port_` outlives each server so that the next one can take its
 * place.
 */
#include "support/GameHarness.h"

#include <chrono>
#include <thread>

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/units/MainCharacter.h"
#include "engine/host/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "framework/screens/UIHelper.h"
#include "platform/LinkOpener.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "player/local/SaveLoadHelper.h"
#include "server/WebNetworkManager.h"
#include "tables/rows/QuestTables.h"

namespace {

constexpr double kLongFrameSeconds = 0.1;
constexpr int kRealSecondsToStart = 60;
// At 0.1 seconds a frame, `HurryUntil` gives up after 120 seconds of game time.
constexpr int kMostLongFrames = 1200;
/// The opening popups follow one another after short pauses; a pause this long means that they are over.
constexpr int kQuietLongFrames = 6;
constexpr int kAttemptsPerRequest = 4;
/// Long enough for a popup to ease out.
constexpr double kPopupSettleSeconds = 0.5;

// The query goes first, as it may hold slashes too: `/api/Login?next=a/b` gives `Login`. Without a
// `?` the whole text is kept, and without a slash `npos + 1` wraps to 0, so the text comes back
// unchanged.
std::string EndpointOf(const std::string& url) {
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

/// The game fetches a table's file once, where it tries any other request four times.
bool IsTableFile(const std::string& endpoint) {
    Zun::Tables names;
    return std::ranges::any_of(names.Entries(), [&](const auto& entry) { return entry.downloadName == endpoint; });
}

void SaveLanguage(Config::Language language) {
    using Game::Model::OptionData;
    // Loads what is stored and changes only the language, so that the other options survive.
    // Defaults are used when nothing has been saved.
    auto options = SaveLoadHelper::PrefsDataLoad<OptionData>(Config::KEY_PLAYERPREFS_OPTION);
    if (!options) options = std::make_unique<OptionData>();
    options->OptionLanguage.Set(language);
    SaveLoadHelper::PrefsDataSave(Config::KEY_PLAYERPREFS_OPTION, *options);
}

bool IsBattleRunning() {
    return !InGameController::Instance().IsPause;
}

}  // namespace

ServerProcess& GameHarness::Server() {
    if (!server_) {
        // The port is let go only once the server listens on it beside the hold.
        server_.emplace(ServerProcess::Options{
            .dataFolder = DataPath() / "server", .port = port_, .seed = SeedInUse(), .now = UtcNow()});
        heldPort_.reset();
        // The first start passes 0; the port that the server reports is kept, and later starts ask
        // for it again.
        port_ = server_->Port();
    }
    return *server_;
}

void GameHarness::StopServer() {
    if (!server_) return;
    server_.reset();
    // Taken once the server is gone, the hold keeps the port from others, so the address given to
    // a running game is still right when the server returns.
    heldPort_.emplace(port_);
}

// A stopped server needs nothing here, since it gets the current time in its options when it
// starts again.
void GameHarness::BeforeFrame() {
    if (server_) server_->SetTime(UtcNow());
}

bool GameHarness::IsRunning() {
    return GameRoot::Exists() && GameRoot::Instance().IsInit;
}

bool GameHarness::IsPlaying() {
    return IsRunning() && GameRoot::Instance().IsGameLoaded();
}

void GameHarness::Launch() {
    if (GameRoot::Exists()) Fail("The app has been started already");
    // Only a harness that has never had a port starts the server here. After `StopServer` the port
    // is still set, so the game can be launched with its server down.
    if (port_ == 0) Server();
    // `Away` moves the time just before it launches, so the server's clock is brought up to date
    // before the game boots.
    BeforeFrame();
    // The language is written at the first launch and at the first one after `SetLanguage`. Other
    // launches leave the stored options alone, so a language picked inside the game is kept.
    if (!std::exchange(languageSaved_, true)) SaveLanguage(language_);
    Settings::Current().serverUrl = fmt::format("http://127.0.0.1:{}", port_);
    PlatformServices::Current().ads = std::make_shared<ScriptedAds>();
    PlatformServices::Current().store = std::make_shared<ScriptedStore>();
    LinkOpener::Current().launch = [this](const std::string& link) { links_.push_back(link); };
    // Subscribed before `Boot` so that requests sent during the boot are recorded and counted too.
    HttpClient::Current().OnSend.Subscribe(Scene::Current(), [this](const HttpRequest& sent) { OnRequest(sent); });
    GameRoot::Instance().Boot();
}

void GameHarness::LaunchOnItsOwnServer() {
    if (GameRoot::Exists()) Fail("The app has been started already");
    ownServer_.reset();
    ownServer_.emplace(DataPath() / "server");
    // Clears the address that an earlier `Launch` may have left in the settings.
    Settings::Current().serverUrl.clear();
    // The game gets a pointer into `ownServer_`, so that member may be replaced only while no game
    // exists, which the check at the top ensures.
    GameRoot::Instance().Boot(&*ownServer_);
}

void GameHarness::WaitForTitleOrPanel() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRealSecondsToStart);
    while (!TitleAwaitsPlayer() && !IsVisible("PopupCannotPlay/BtnQuit")) {
        if (std::chrono::steady_clock::now() > deadline) Fail("The game neither started nor said why not");
        // The sleep gives the server real time to start; without it the loop would race through
        // game time instead.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
}

void GameHarness::Boot() {
    Launch();
    HurryUntil([this] { return TitleAwaitsPlayer(); }, "the title page");
}

// Either the login choices are shown or the start button takes taps. A visible page whose button
// is not yet interactable does not count.
bool GameHarness::TitleAwaitsPlayer() const {
    return IsVisible("PageIntro/ObjLoginBg") ||
           (IsVisible("PageIntro") && Find("PageIntro/BtnTabToStart").GetComponent<Button>()->Interactable());
}

// The clock moves while no game is running, so the next boot meets the whole absence at once. With
// 0 seconds this is a plain restart.
void GameHarness::Away(double seconds) {
    Quit();
    SetUtcNow(UtcNow().AddSeconds(seconds));
    Boot();
}

void GameHarness::SetLanguage(Config::Language language) {
    language_ = language;
    // Makes the next `Launch` write the language; without this a restart would keep the stored
    // one.
    languageSaved_ = false;
    if (!IsRunning()) return;
    // Noted before the restart, which ends at the title page whatever the game was doing.
    const bool wasPlaying = IsPlaying();
    Restart();
    if (wasPlaying) SignIn();
}

// Needs a game that is not started yet, as `Boot` fails otherwise. Unlike `CreateAccount` it
// creates nothing, so queued edits stay queued.
void GameHarness::ReachTheNameField() {
    Boot();
    for (const char* path :
         {"PageIntro/BtnGameService", "CheckTermOfUse", "CheckPrivacyPolicy", "PopupPrivacyPolicy/BtnConfirm"}) {
        WaitFor(path);
        Wait(0.5);
        Tap(path);
    }
    Wait(1);
}

double GameHarness::KeepPlaying(SignInOptions options) {
    if (GameRoot::Exists() && Application::Current().QuitRequested()) Restart();
    if (GameRoot::Exists() && GameRoot::Instance().IsGameLoaded()) return 0;
    const DateTime before = UtcNow();
    SignIn(options);
    return (UtcNow() - before).TotalSeconds();
}

// Measures the clock instead of returning `seconds`, as a wait made of frames may not end exactly
// on time.
double GameHarness::Pass(double seconds) {
    const DateTime before = UtcNow();
    Wait(seconds);
    return (UtcNow() - before).TotalSeconds();
}

void GameHarness::SignIn(SignInOptions options) {
    if (!GameRoot::Exists()) Launch();
    // Called before every long frame, this does whatever the current screen allows, so it does not
    // depend on which screens appear or when. `CreateAccount` steps frames of its own inside it,
    // and these do not count towards the outer limit.
    const auto playOn = [&] {
        // A game may quit on the way, as it does a second after its player confirms leaving; the player starts it
        // again.
        if (Application::Current().QuitRequested()) Restart();
        // The start button is tried only when the login button cannot be reached.
        if (TitleAwaitsPlayer() && !TapIfReachable("PageIntro/BtnGameService")) TapIfReachable("BtnTabToStart");
        if (IsVisible("PopupPrivacyPolicy")) CreateAccount(options.tutorial);
        TapIfReachable("PopupCartoon/BtnSkip");
        return IsPlaying() && !IsVisible("PageIntro");
    };
    HurryUntil(playOn, "the game to load");
    // Lets `EditAccount` know of an account that was made before this harness existed.
    hasSignedIn_ = true;
    if (!options.popups) CloseOpeningPopups();
}

void GameHarness::CreateAccount(bool keepTutorial) {
    for (const char* path : {"CheckTermOfUse", "CheckPrivacyPolicy", "PopupPrivacyPolicy/BtnConfirm", "FieldName"})
        HurryUntil([&] { return TapIfReachable(path); }, path);
    // The first account is `Tester`, the second `Tester2`, so that names differ within one
    // harness.
    Type(++accountsMade_ == 1 ? "Tester" : fmt::format("Tester{}", accountsMade_));
    Tap("BtnCreate");

    // The account is on the server now, and the game asks for it in the next frame.
    HttpClient::Current().WaitForAnswers(kUsualPatience);
    if (!keepTutorial) Server().SetProgress({{"tutorial", Zun::GetTable<Zun::Tutorial>().DataList().back().idx}});
    // Emptied before running, so each edit is made once. The edits follow the tutorial line above,
    // so a queued progress can still set another tutorial step.
    for (const Action& edit : std::exchange(edits_, {})) edit();
    HurryUntil([this] { return !IsVisible("PopupPrivacyPolicy"); }, "the terms to close");
}

void GameHarness::CloseOpeningPopups() {
    int quietFrames = 0;
    const auto isClear = [&] {
        Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
        const bool isTutorial = popup && popup->GetNode().Name() == "PopupTutorial";
        // A popup whose close button cannot be tapped is hidden directly. The tutorial's popup is
        // left alone, since it belongs to the guide.
        if (popup && !isTutorial && popup->IsShown() && !TapIfReachable(popup->GetNode().Name() + "/BtnClose"))
            popup->Hide();
        // Any other popup starts the count again. More than 6 quiet frames are needed, so the
        // seventh, after about 0.7 seconds, is the first that can pass.
        quietFrames = popup && !isTutorial ? 0 : quietFrames + 1;
        // Quiet alone is not enough: a pending answer might still open a popup. The battle need
        // not run while the tutorial's popup is up.
        return quietFrames > kQuietLongFrames && WebNetworkManager::Instance().IsIdle() &&
               (isTutorial || IsBattleRunning());
    };
    HurryUntil(isClear, "the battle to start");
}

// `done` is asked before each step, so a condition that already holds costs no frame. It may also
// act, as the taps of the sign-in do.
void GameHarness::HurryUntil(const std::function<bool()>& done, std::string_view what) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostLongFrames) Fail("Waited in vain for {}, on these screens:\n{}", what, ScreensShown());
        Step(kLongFrameSeconds);
    }
}

std::string GameHarness::ScreensShown() const {
    if (!GameRoot::Exists()) return "none, as the game has not started";
    return NodeQuery::Tree(GameRoot::Instance().UISystem().UIRoot());
}

// True means that a tap was made, not that it had an effect. A node that is visible but has no
// reachable point gives false, and callers simply try again in a later frame.
bool GameHarness::TapIfReachable(std::string_view path) {
    const std::optional<Vec2> point = IsVisible(path) ? NodeQuery::ReachablePoint(Find(path)) : std::nullopt;
    if (point) TapAt(*point);
    return point.has_value();
}

void GameHarness::Open(std::string_view screenClass) {
    const auto* screen = Zun::ScreenRegistry::Find(screenClass);
    if (!screen) Fail("There is no screen {}", screenClass);
    GameRoot::Instance().UISystem().OpenUI(*screen->type);
    Wait(2 * kFrameSeconds);
}

void GameHarness::ClosePopups() {
    GameRoot::Instance().UISystem().ClosePopupAll();
    Wait(kPopupSettleSeconds);
}

UserDataSystem& GameHarness::Player() {
    return GameRoot::Instance().UserData();
}

Value GameHarness::State() {
    const UserDataSystem& player = Player();
    return {{"chapter", player.BattleChapter.Get()},
            {"stage", player.BattleStage.Get()},
            {"level", player.Level.Get()},
            {"gold", player.Gold.Get()},
            {"power", player.CombatPower.Get()}};
}

namespace {

/// Past this many levels the count of stored experience says nothing more.
constexpr int kMostLevelsCounted = 999;

}  // namespace

std::string GameHarness::HeroStats() {
    const MainCharacter* hero = InGameController::Hero();
    if (!hero) return "hero: not in battle";
    return fmt::format("hero: level {}, health {}, regeneration {} a second, attack {}, experience {} ({} levels)",
                       Player().Level.Get(), hero->Hp, hero->SecHp, hero->CharacterMasterData.Atk, Player().Exp.Get(),
                       LevelsOfExperienceHeld());
}

// Buys levels one after another until the rest is too small. If the next levels cost 100, 120 and
// 150, then 250 experience pays for two and leaves 30.
int GameHarness::LevelsOfExperienceHeld() {
    const UserDataSystem& player = Player();
    uint64_t exp = player.Exp.Get();
    int levels = 0;
    for (int level = player.Level.Get(); level < kMostLevelsCounted + player.Level.Get(); ++level, ++levels) {
        const uint64_t cost = BattleRelated::CharacterLevelUpExp(level);
        // A cost of 0 ends the count, which would otherwise run on to its limit without spending
        // anything. The comparison must precede the subtraction, as an unsigned value would wrap
        // around below zero.
        if (cost == 0 || exp < cost) break;
        exp -= cost;
    }
    return levels;
}

void GameHarness::EditAccount(Action edit) {
    // An earlier start on the same data folder may have made the account that this one signed in to.
    const bool hasAccount = accountsMade_ > 0 || hasSignedIn_ || std::ranges::count(requests_, "CreatUserAccount") > 0;
    hasAccount ? edit() : edits_.push_back(std::move(edit));
}

void GameHarness::Grant(Config::TYPE_ITEM type, int index, std::uint64_t count) {
    // Lets earlier requests finish before the account changes on the server.
    if (IsPlaying()) WaitForRequests();
    // Captured by value, because the edit may run long after this call has returned.
    EditAccount([=, this] { Server().Grant(type, index, count); });
    if (!IsPlaying()) return;

    WebNetworkManager& network = WebNetworkManager::Instance();
    // Goods are added to the running game directly; the other types are fetched again from the
    // server, which already holds the grant.
    if (type == Config::TYPE_ITEM::GOODS) return Player().EarnGoods(Config::TYPE_GOODS{index}, count);
    network.SendGetUserHeroData();
    network.SendGetUserItemData();
    network.SendGetUserEquipmentData();
    network.SendGetUserSoulData();
    if (type == Config::TYPE_ITEM::BUFF) network.SendGetUserBuffList();
    WaitForRequests();
}

void GameHarness::SetProgress(const Value& progress) {
    const bool wasPlaying = IsPlaying();
    // The game is stopped before the edit and signs in afterwards, so it loads the new progress
    // rather than keeping its old state.
    if (wasPlaying) Quit();
    EditAccount([=, this] { Server().SetProgress(progress); });
    if (wasPlaying) SignIn();
}

void GameHarness::FailNext(const std::string& endpoint, const std::string& how) {
    if (ArmFault(endpoint, how)) ExpectError(endpoint);
}

bool GameHarness::ArmFault(const std::string& endpoint, const std::string& how) {
    Server().FailNext(endpoint, how);
    const bool isTableFile = IsTableFile(endpoint);
    // A timeout has to swallow all four attempts of an ordinary request, but the single one of a
    // table file. A lost reply costs one attempt. Counts add up when faults are armed repeatedly.
    if (how == "timeout") unanswered_[endpoint] += isTableFile ? 1 : kAttemptsPerRequest;
    if (how == "lost-reply") unanswered_[endpoint] += 1;
    return !isTableFile && how != "lost-reply" && !how.starts_with("result");
}

void GameHarness::FailRequestBeingSent(const std::string& how) {
    // `OnRequest` must already have recorded the request, so that the last entry is the one going
    // out.
    const std::string& endpoint = requests_.back();
    // The game may be signed out before this request is answered, and then it has nothing to report.
    if (ArmFault(endpoint, how)) Errors().Tolerate(endpoint);
    // This attempt was counted as it went out, before it was meant to fail.
    int& unanswered = unanswered_[endpoint];
    // Zero means that the fault still gets an answer, so there is nothing to let time out. For a
    // timeout the 4 just added become 3, as this attempt is the first of them.
    if (unanswered == 0) return;
    --unanswered;
    LetRequestsTimeOut();
}

int GameHarness::SilentAttemptsLeft(const std::string& endpoint) const {
    const auto found = unanswered_.find(endpoint);
    // Looks up with `find`, since `[]` would add an entry and cannot be used in a const method.
    return found == unanswered_.end() ? 0 : found->second;
}

void GameHarness::OnRequest(const HttpRequest& request) {
    requests_.push_back(EndpointOf(request.url));
    int& unanswered = unanswered_[requests_.back()];
    // Decided before this attempt is counted off: with 4 armed, attempts one to four may time out
    // and the fifth may not.
    LetRequestsTimeOut(unanswered > 0);
    unanswered = std::max(unanswered - 1, 0);
}

void GameHarness::WaitForRequests() {
    WaitUntil([] { return WebNetworkManager::Instance().IsIdle(); }, "the requests to end");
}

ScriptedAds& GameHarness::Ads() const {
    // Casting to a reference throws `std::bad_cast` if the installed service is not the scripted
    // one.
    return dynamic_cast<ScriptedAds&>(*PlatformServices::Current().ads);
}

ScriptedStore& GameHarness::Store() const {
    return dynamic_cast<ScriptedStore&>(*PlatformServices::Current().store);
}
