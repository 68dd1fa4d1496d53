/*
 * Puts the stored notice into its label each time the screen is shown.
 */
#include "chat/PopupNotice.h"

#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "player/store/PlayerMessages.h"

REGISTER_SCREEN(PopupNotice, "UI/Popup/PopupNotice");

void PopupNotice::Show() {
    TextNotice->SetText(UserData<PlayerMessages>().UserNotice.Notice);
}
