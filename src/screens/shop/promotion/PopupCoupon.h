#pragma once

#include "framework/screens/UIBase.h"

class Input;

/// Lets the player redeem a coupon code. Rewards arrive by mail.
class PopupCoupon : public Zun::UIBase {
public:
    void Show() override;
    void Hide() override;

protected:
    void OnCreate() override;

private:
    void OnClickConfirm();
    void OnRedeemed();

    Ref<Input> InputCoupon{this, "InputCoupon"};
    Ref<Button> BtnCancel{this, "BtnCancel"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
};
