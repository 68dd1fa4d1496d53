#pragma once

#include "framework/screens/UIBase.h"

/// A warning, worded by its layout, that the player confirms or backs out of.
class ConfirmationPopup : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(Action callbackConfirm) { _callbackConfirm = std::move(callbackConfirm); }

protected:
    void OnCreate() override;
    virtual void OnConfirm();

private:
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Ref<Button> BtnCancel{this, "BtnCancel"};
    Action _callbackConfirm;
};

/// Asks a guest whether to give up their progress for the account that their sign-in already has.
class PopupGuestLogin : public ConfirmationPopup {
protected:
    void OnConfirm() override;
};

/// The first of the two steps of deleting the account. It stays open beneath the second.
class PopupDeleteAccountCaution : public ConfirmationPopup {};
