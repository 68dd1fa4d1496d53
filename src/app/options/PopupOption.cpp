/*
 * Runs the settings popup. OnCreate ties the three switches to the stored options and sends every
 * button through OnClick, while DrawInfo refreshes the rest on each Show. Linking covers the
 * screen, signs in and comes back through CallbackLink, which shows a message or, for a guest
 * whose link failed, moves the player to the other account. That move signs in again with the same
 * kind of callback, so CallbackLink can run twice for one tap.
 */
#include "app/options/PopupOption.h"

#include <algorithm>
#include <cctype>

#include "app/account/ConfirmationPopup.h"
#include "app/account/PopupDeleteAccount.h"
#include "app/options/CellOptionSlot.h"
#include "app/options/PopupLanuages.h"
#include "battle/controller/InGameController.h"
#include "engine/core/Format.h"
#include "engine/host/Application.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/config/EnumNames.h"
#include "framework/screens/UIHelper.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"
#include "player/store/DeviceRecords.h"
#include "screens/shop/promotion/PopupCoupon.h"
#include "server/WebNetworkManager.h"

REGISTER_SCREEN(PopupOption, "UI/Popup/PopupOption");

namespace {

using LOGIN_STATE = LoginManager::LOGIN_STATE;

// LINK_FAIL gets here only for a player who is not a guest, because CallbackLink sends guests to
// MoveGuestAccount. States without a case of their own share the default text.
const char* MessageKeyOf(LOGIN_STATE state) {
    switch (state) {
        case LOGIN_STATE::SUCCESS: return "common_login_account_success";
        case LOGIN_STATE::LINK_SUCCESS: return "common_link_account_success";
        case LOGIN_STATE::FAIL:
        case LOGIN_STATE::CANCEL: return "common_login_account_fail";
        case LOGIN_STATE::LINK_FAIL: return "common_link_account_check";
        case LOGIN_STATE::LINK_CANCEL: return "common_link_account_fail";
        default: return "str_resulttype_1";
    }
}

}  // namespace

void PopupOption::OnCreate() {
    UIBase::OnCreate();
    Game::Model::OptionData& options = UserData<DeviceRecords>().OptionData;
    // Each cell keeps a reference to its option, so OptionData has to outlive the cells'
    // subscriptions.
    CellBGM->Bind(options.OptionBGM);
    CellSFX->Bind(options.OptionSFX);
    CellEffect->Bind(options.OptionEffect);

    const auto bind = [this](const Ref<Button>& button, TYPE_OPTION type) {
        // The type is captured by value, since the handler runs long after bind has returned.
        button->OnClick(this, [this, type] { OnClick(type); });
    };
    bind(BtnCoupon, TYPE_OPTION::COUPON);
    bind(BtnLanguages, TYPE_OPTION::LANGUAGES);
    bind(BtnLogOut, TYPE_OPTION::LOGOUT);
    bind(BtnCommunity, TYPE_OPTION::DISCORD);
    bind(BtnGoogle, TYPE_OPTION::GOOGLE);
    bind(BtnApple, TYPE_OPTION::APPLE);
    bind(BtnDeleteAccount, TYPE_OPTION::DELETE_ACCOUNT);
    bind(BtnExit, TYPE_OPTION::EXIT);
}

void PopupOption::DrawInfo() {
    LoginManager& login = LoginManager::Instance();
    login.UserProvider();
    // Linking is offered only while the list holds an entry that DefaultProvider accepts. An empty
    // list gives false and disables both buttons.
    SetLinkable(std::ranges::any_of(login.ListUserProviderId, LoginManager::DefaultProvider));
    DrawVersionInfo();
    DrawGuestInfo();
    DrawLanguageInfo();
}

void PopupOption::DrawVersionInfo() {
    // Players know the regions by their names in capitals: KR, GLOBAL.
    std::string region = Config::ToString(LoginManager::Instance().Server);
    // The letter is taken as unsigned char because std::toupper is undefined for negative values
    // other than EOF. A region "global" becomes "GLOBAL".
    std::ranges::transform(region, region.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    TextVersion->SetText(Format("Ver.{0}\n{1}", Settings::kAppVersion, region));
}

void PopupOption::DrawGuestInfo() {
    ObjGuestInfo->SetActive(LoginManager::Instance().IsAnonymous());
}

void PopupOption::DrawLanguageInfo() {
    TextLanguages->SetText(Config::FromLanguage(UserData<DeviceRecords>().Language));
}

void PopupOption::SetLinkable(bool linkable) {
    BtnGoogle->SetInteractable(linkable);
    BtnApple->SetInteractable(linkable);
}

void PopupOption::OnClick(TYPE_OPTION type) {
    switch (type) {
        case TYPE_OPTION::COUPON: return UIHelper::OpenUI<PopupCoupon>();
        case TYPE_OPTION::LANGUAGES: return UIHelper::OpenUI<PopupLanuages>();
        case TYPE_OPTION::LOGOUT: return AskToLogOut();
        case TYPE_OPTION::DISCORD: LinkOpener::Current().Open(Settings::Current().CommunityLink()); return;
        case TYPE_OPTION::GOOGLE: return Link(LoginManager::LOGIN_TYPE::GOOGLE);
        case TYPE_OPTION::APPLE: return Link(LoginManager::LOGIN_TYPE::APPLE);
        case TYPE_OPTION::DELETE_ACCOUNT: return AskToDelete();
        case TYPE_OPTION::EXIT: return Application::Current().Quit();
    }
}

void PopupOption::AskToLogOut() {
    // Only a guest is asked to confirm; anyone else is logged out at once.
    if (!LoginManager::Instance().IsAnonymous()) return LogOut();
    UIHelper::Confirm("", Zun::GetString("common_guest_login_logout"), [this] { LogOut(); });
}

void PopupOption::LogOut() {
    InGameController::Instance().LogOut();
    Hide();
}

void PopupOption::AskToDelete() {
    // Runs when the player goes on from the caution popup. The inner callback belongs to
    // PopupDeleteAccount and closes the caution and this popup, so backing out of the second step
    // leaves both as they were.
    const auto askForTheWord = [this] {
        UIHelper::OpenUI<PopupDeleteAccount>(nullptr, [this] {
            UIHelper::CloseUI<PopupDeleteAccountCaution>();
            Hide();
        });
    };
    // askForTheWord is captured by copy, because the caution popup may call it after this function
    // has returned.
    UIHelper::OpenUI<PopupDeleteAccountCaution>([=](PopupDeleteAccountCaution& popup) { popup.Show(askForTheWord); });
}

void PopupOption::Link(LoginManager::LOGIN_TYPE type) {
    // The cover goes up before the sign-in starts, so the player cannot tap another button
    // meanwhile. CallbackLink takes it down.
    linking_ = LoadingHold::Cover();
    LoginManager::Instance().OnSignIn(type, true, LinkCallback());
}

LoginManager::Callback PopupOption::LinkCallback() {
    // The reply can come late, so it is bound to this popup's lifetime; CallbackLink touches its
    // buttons and labels.
    return WhileAlive(this, [this](LOGIN_STATE state) { CallbackLink(state); });
}

void PopupOption::CallbackLink(LOGIN_STATE state) {
    // Released first, whatever the state, so that no outcome leaves the screen covered. After
    // MoveGuestAccount this runs again without a new cover.
    linking_.Release();
    // For a guest, LINK_FAIL starts the account move and shows no message here; the second sign-in
    // brings its own state and its own message.
    if (state == LOGIN_STATE::LINK_FAIL && LoginManager::Instance().IsAnonymous()) {
        MoveGuestAccount();
    } else {
        UIHelper::ToastKey(MessageKeyOf(state));
    }
    if (state == LOGIN_STATE::LINK_SUCCESS) SetLinkable(false);
    DrawGuestInfo();
}

void PopupOption::MoveGuestAccount() {
    const auto onReply = [this](const Reply& reply) {
        // That an account exists already is only passed on once the player has chosen to switch to it.
        if (!reply.Succeeded() && reply.Result() != RESULT_TYPE::ALREADY_ACCOUNT)
            return WebNetworkManager::OnResultType(reply.Result());
        // Reached on success and on ALREADY_ACCOUNT alike. The guest is logged out before the
        // second sign-in, so the new session does not start on top of the old one.
        LogOut();
        LoginManager::Instance().OnSignInAgain(false, LinkCallback());
    };
    Server<AccountRequests>().SendUpdateUserAccount(LoginManager::Instance().LastConnectedUID,
                                                    ReplyCallback::Waiting(this, onReply));
}
