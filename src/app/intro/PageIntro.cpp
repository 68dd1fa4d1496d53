/*
 * Takes the player from the title to a loaded account through a chain of timers and replies.
 * LoadTable downloads the tables, ShowWaysIn then offers a tap or the sign-in panel, and OnLogin
 * starts the account requests, which end in the callback given to DrawInfo. Two flags steer this:
 * _isStateLogin marks the page as busy, and hasTables_ decides whether a tap downloads again or
 * goes on to the account. The waiting work is tied to showing_, so it ends with the showing that
 * began it.
 */
#include "app/intro/PageIntro.h"

#include "app/account/PopupServerChoose.h"
#include "app/intro/AccountLoad.h"
#include "engine/animation/Animator.h"
#include "engine/reactive/Timer.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/popups/PopupAlert.h"
#include "framework/screens/UIHelper.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "server/requests/AccountRequests.h"
#include "tables/download/DownloadManager.h"

REGISTER_COMPONENT(PageIntro);

namespace {

using LOGIN_STATE = LoginManager::LOGIN_STATE;
using LOGIN_TYPE = LoginManager::LOGIN_TYPE;

constexpr float kBlinkSeconds = 1;
constexpr double kTableDelay = 1;
constexpr double kLoginStateDelay = 1;
constexpr double kAccountDelay = 0.5;

// An account counts as signed in once it has at least one provider linked.
bool IsSignedIn() {
    return !LoginManager::Instance().ListUserProviderId.empty();
}

}  // namespace

void PageIntro::OnCreate() {
    BtnGoogle->OnClick(this, [this] { OnClickAccount(BTN_TYPE::GOOGLE); });
    BtnGameService->OnClick(this, [this] { OnClickAccount(BTN_TYPE::SOCIAL); });
    BtnServer->OnClick(this, [this] { OnClick(BTN_TYPE::SERVER); });
    BtnTabToStart->OnClick(this, [this] { OnTapToStart(); });
    // The text fades out in one second and back in the next, for as long as the tween lives.
    Tweens::Fade(*TextTabToStart, 0, kBlinkSeconds).SetEase(Ease::InQuad).SetLoops(Tween::kForever, LoopType::Yoyo);
}

// Leaves the page in its loading state. Neither this nor DrawInfo starts the download; that takes
// a call to LoadTable.
void PageIntro::Init() {
    SkeletonBg->Play("start");
    ShowLoading();
    BtnServer->SetActive(false);
    TextVersion->SetText(std::string("Ver.") + Settings::kAppVersion);
    LoginManager::Instance().Activate();
}

void PageIntro::DrawInfo(Action callback) {
    // Renewed before anything else, so timers and replies of an earlier showing cannot alter the
    // state set below.
    showing_.Renew();
    SetActive(true);
    _callBack = std::move(callback);
    ShowLoading();
    SliderDownload->SetValue(0);
    TextDownloadData->SetText("");
    BtnServer->SetActive(UserData().DeviceData.IsLogOut.Get());
}

void PageIntro::Hide() {
    BtnServer->SetActive(false);
    SetActive(false);
}

// Only the text goes; the busy flag stays as it was, so the buttons are not released by this.
void PageIntro::StopLoading() {
    TextTabToStart->SetText("");
}

void PageIntro::ShowLoading() {
    _isStateLogin = true;
    TextTabToStart->SetText("Loading...");
    BtnTabToStart->SetInteractable(false);
    ObjLoginBg->SetActive(false);
}

void PageIntro::OnTapToStart() {
    // With tables present, the tap is enabled only for a signed-in player, so StartAccount goes
    // straight to OnLogin and SOCIAL is not used to sign in.
    if (hasTables_) return OnClickAccount(BTN_TYPE::SOCIAL);
    ShowLoading();
    TextDownloadData->SetText("");
    LoadTable();
}

void PageIntro::LoadTable() {
    // Stays false until a download succeeds, so that a tap after a failure comes back here.
    hasTables_ = false;
    DownloadManager::Instance().StopStreaming();
    Timer::After(showing_, kTableDelay, [this] { StartVersionDataList(); });
}

void PageIntro::StartVersionDataList() {
    const auto download = [this](const Reply& reply) {
        // The download manager is not owned by the page, so both callbacks are wrapped to do
        // nothing once this showing is over.
        DownloadManager::Instance().TableLoad(
            reply.Data(), WhileAlive(showing_, [this](bool succeeded) { CallbackTableLoad(succeeded); }),
            WhileAlive(showing_, [this](int64_t processed, int64_t length) { SetDataProcessedUI(processed, length); }));
    };
    Server<AccountRequests>().SendGetTableList({showing_, download, [this] { OnLoadFailed(); }});
}

void PageIntro::SetDataProcessedUI(int64_t processed, int64_t length) {
    // Also covers a length of 0, which would otherwise be divided by: 0 of 0 counts as full. With
    // 3 of 4 bytes the bar stands at 0.75.
    const bool full = processed >= length;
    SliderDownload->SetValue(full ? 1 : static_cast<float>(processed) / length);
    TextDownloadData->SetText(full ? "GORVANE" : Zun::Utility::GetBytesStr(processed, 0));
}

void PageIntro::CallbackTableLoad(bool succeeded) {
    if (!succeeded) return OnLoadFailed();
    hasTables_ = true;
    Zun::LocalizeExtention::ServeLayouts();
    DrawLoginState();
}

// Serves both the tables and the account. After an account failure hasTables_ is still true, so
// the next tap skips the download.
void PageIntro::OnLoadFailed() {
    TextDownloadData->SetText(Zun::GetString("intro_load_failed"));
    DrawLoginState();
}

void PageIntro::DrawLoginState() {
    Timer::After(showing_, kLoginStateDelay, [this] { ShowWaysIn(); });
}

void PageIntro::ShowWaysIn() {
    _isStateLogin = false;
    // Without tables a tap retries the download, signed in or not. With them, a signed-in player
    // taps to go on and others get the sign-in panel.
    const bool tapGoesOn = !hasTables_ || IsSignedIn();
    TextTabToStart->SetText(tapGoesOn ? "TAP TO START" : "");
    BtnTabToStart->SetInteractable(tapGoesOn);
    ObjLoginBg->SetActive(!tapGoesOn);
}

void PageIntro::OnClickAccount(BTN_TYPE type) {
    // Keeps a second press from starting another sign-in while one is under way.
    if (_isStateLogin) return;
    switch (type) {
        case BTN_TYPE::SOCIAL: return StartAccount(LOGIN_TYPE::SOCIAL);
        case BTN_TYPE::GOOGLE: return StartAccount(LOGIN_TYPE::GOOGLE);
        case BTN_TYPE::APPLE: return StartAccount(LOGIN_TYPE::APPLE);
        case BTN_TYPE::GUEST: return AskAboutGuest();
        case BTN_TYPE::TEST: return OnLogin();
        default: return;
    }
}

void PageIntro::OnClick(BTN_TYPE type) {
    if (type == BTN_TYPE::SERVER && !_isStateLogin) UIHelper::OpenUI<PopupServerChoose>();
}

void PageIntro::AskAboutGuest() {
    ShowLoading();
    const Action confirm = WhileAlive(showing_, [this] { StartAccount(LOGIN_TYPE::GUEST); });
    // The alert closes before it confirms, so the panel stays only when the player has declined.
    UIHelper::OpenUI<PopupAlert>(
        [confirm](PopupAlert& alert) {
            alert.Show(PopupAlert::BUTTON_TWO, "", Zun::GetString("common_guest_login_main"), confirm);
        },
        WhileAlive(showing_, [this] { ShowWaysIn(); }));
}

void PageIntro::StartAccount(LOGIN_TYPE type) {
    if (IsSignedIn()) return OnLogin();
    ShowLoading();
    LoginManager::Instance().OnSignIn(type, false,
                                      WhileAlive(showing_, [this](LOGIN_STATE state) { CallbackLogin(state); }));
}

void PageIntro::CallbackLogin(LOGIN_STATE state) {
    if (state == LOGIN_STATE::SUCCESS) return OnLogin();
    // SUCCESS has returned above; a state other than these two gets the general message.
    const bool declined = state == LOGIN_STATE::FAIL || state == LOGIN_STATE::CANCEL;
    UIHelper::ToastKey(declined ? "common_login_account_fail" : "str_resulttype_1");
    DrawLoginState();
}

void PageIntro::OnLogin() {
    ShowLoading();
    // Shows the first step's label during the short wait before that step is sent.
    TextDownloadData->SetText(AccountLoadSteps().front().label);
    // Cleared and saved before the account loads, so it stays cleared even if the loading fails.
    UserData().DeviceData.IsLogOut.Set(false);
    UserData().SaveDeviceData();
    Timer::After(showing_, kAccountDelay, [this] { LoadAccount(0); });
}

// Sends one step and calls itself with the next index from the reply. With n steps, the reply to
// step n - 1 leads to LoadAccount(n), which sends nothing and runs the callback.
void PageIntro::LoadAccount(size_t step) {
    const std::vector<AccountLoadStep> steps = AccountLoadSteps();
    if (step == steps.size()) {
        if (_callBack) _callBack();
        return;
    }
    // A failure midway leaves part of the data filled, so it is cleared and the next attempt
    // begins at step 0.
    const auto startOver = [this] {
        UserData().ClearUserData();
        OnLoadFailed();
    };
    TextDownloadData->SetText(steps[step].label);
    steps[step].send({showing_, [this, step] { LoadAccount(step + 1); }, startOver});
}
