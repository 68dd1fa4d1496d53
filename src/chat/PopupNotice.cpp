#include "chat/PopupNotice.h"

#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "player/UserDataSystem.h"

REGISTER_SCREEN(PopupNotice, "UI/Popup/PopupNotice");

void PopupNotice::Show() {
    TextNotice->SetText(GameRoot::Instance().UserData().UserNotice.Notice);
}
