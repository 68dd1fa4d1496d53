/*
 * Keeps one callback, runs it when the player confirms, and then closes.
 */
#include "screens/features/tier/PopupTierAbilityWarning.h"

#include <utility>

#include "engine/ui/Button.h"

REGISTER_SCREEN(PopupTierAbilityWarning, "UI/Popup/PopupTierAbilityWarning");

void PopupTierAbilityWarning::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] {
        // The member is emptied before the call, so a second tap cannot run the callback again.
        if (const Action callback = std::exchange(_callback, nullptr)) callback();
        Hide();
    });
}
