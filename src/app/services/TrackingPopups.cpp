/*
 * Wires the buttons of two consent popups: one passes the player's answer to the platform and
 * closes, the other leads to the system settings or closes.
 */
#include "app/services/TrackingPopups.h"

#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/config/Config.h"
#include "platform/ZunNative.h"

REGISTER_SCREEN(PopupTracking, "UI/Popup/PopupTracking");
REGISTER_SCREEN(PopupATT, "UI/Popup/PopupATT");

void PopupTracking::OnCreate() {
    UIBase::OnCreate();
    BtnYes->OnClick(this, [this] { OnClick(true); });
    BtnNo->OnClick(this, [this] { OnClick(false); });
}

void PopupTracking::OnClick(bool yes) {
    ZunNative::SetAdvertiserTrackingEnabled(yes);
    // A no writes nothing, so the key keeps whatever it held before.
    if (yes) Preferences::Current().SetInt(Config::TRACKING_SAVE_KEY, 1);
    Hide();
}

void PopupATT::OnCreate() {
    UIBase::OnCreate();
    BtnSetting->OnClick(this, ZunNative::GoToTrackingSetting);
    BtnNextTime->OnClick(this, [this] { Hide(); });
}
