/*
 * Sends the typed coupon code to the server and closes the popup once it is redeemed.
 */
#include "screens/shop/promotion/PopupCoupon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "framework/screens/UIHelper.h"
#include "server/requests/AccountRequests.h"

REGISTER_SCREEN(PopupCoupon, "UI/Popup/PopupCoupon");

void PopupCoupon::OnCreate() {
    UIBase::OnCreate();
    BtnCancel->OnClick(this, [this] { Hide(); });
    BtnConfirm->OnClick(this, [this] { OnClickConfirm(); });
}

void PopupCoupon::Show() {
    InputCoupon->SetText("");
}

void PopupCoupon::Hide() {
    UIBase::Hide();
    InputCoupon->SetText("");
}

void PopupCoupon::OnClickConfirm() {
    if (InputCoupon->Text().empty()) return;
    Server<AccountRequests>().SendExecuteCoupon(InputCoupon->Text(), {this, [this] { OnRedeemed(); }});
    // Cleared without waiting for the reply, so a second tap on confirm finds the field empty and
    // sends nothing.
    InputCoupon->SetText("");
}

void PopupCoupon::OnRedeemed() {
    UIHelper::ToastKey("common_coupon_get");
    Hide();
}
