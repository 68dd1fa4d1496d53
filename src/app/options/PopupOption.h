#pragma once

#include "framework/LoginManager.h"
#include "framework/popups/LoadingHold.h"
#include "framework/screens/UIBase.h"

class CellOptionSlot;
class Label;

/// The settings: sound, effects and language, and what can be done with the account.
class PopupOption : public Zun::UIBase {
public:
    enum class TYPE_OPTION { COUPON, LANGUAGES, LOGOUT, DISCORD, GOOGLE, APPLE, DELETE_ACCOUNT, EXIT };

    void Show() override { DrawInfo(); }
    void DrawInfo();
    void OnClick(TYPE_OPTION type);

protected:
    void OnCreate() override;

private:
    void DrawVersionInfo();
    void DrawGuestInfo();
    void DrawLanguageInfo();
    void SetLinkable(bool linkable);

    void AskToLogOut();
    void LogOut();
    void AskToDelete();
    void Link(LoginManager::LOGIN_TYPE type);
    void CallbackLink(LoginManager::LOGIN_STATE state);
    /// For a guest whose sign-in turned out to belong to another user.
    void MoveGuestAccount();
    LoginManager::Callback LinkCallback();

    /// Covers the screen while the player signs in to link the account.
    LoadingHold linking_;

    Ref<CellOptionSlot> CellBGM{this, "CellBGM"};
    Ref<CellOptionSlot> CellSFX{this, "CellSFX"};
    Ref<CellOptionSlot> CellEffect{this, "CellEffect"};
    Ref<Button> BtnLanguages{this, "BtnLanguages"};
    Ref<Label> TextLanguages{this, "TextLanguages"};
    Ref<Button> BtnCommunity{this, "BtnCommunity"};
    Ref<Button> BtnCoupon{this, "BtnCoupon"};
    Ref<Button> BtnGoogle{this, "BtnGoogle"};
    Ref<Button> BtnApple{this, "BtnApple"};
    Ref<Button> BtnLogOut{this, "BtnLogOut"};
    Ref<Button> BtnDeleteAccount{this, "BtnDeleteAccount"};
    Ref<Button> BtnExit{this, "BtnExit"};
    Ref<Node> ObjGuestInfo{this, "ObjGuestInfo"};
    Ref<Label> TextVersion{this, "TextVersion"};
};
