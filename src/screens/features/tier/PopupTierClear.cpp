/*
 * Shows the name and badge of the player's current tier and runs a callback once on closing.
 * Confirm goes through Hide like any other way of closing, so the callback has a single place to
 * run from.
 */
#include "screens/features/tier/PopupTierClear.h"

#include <utility>

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "screens/features/tier/TierLook.h"

REGISTER_SCREEN(PopupTierClear, "UI/Popup/PopupTierClear");

void PopupTierClear::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] { Hide(); });
}

void PopupTierClear::Hide() {
    // Emptied before it is called, so a second Hide, even one made by the callback itself, does
    // not run it again.
    if (const Action callback = std::exchange(_callback, nullptr)) callback();
    UIBase::Hide();
}

void PopupTierClear::Show(Action callback) {
    _callback = std::move(callback);
    DrawInfo();
}

void PopupTierClear::DrawInfo() {
    // Read from the player's build, so the new tier must be stored there before Show is called.
    const Config::TIER_ADVANCEMENT tier = UserData<PlayerBuild>().AdvancementTier;
    ImgIconTier->SetSprite(TierLook::Icon(tier));
    TextTier->SetText(TierLook::Name(tier));
}
