#include "framework/popups/PopupToastMessage.h"

#include "engine/text/Label.h"

REGISTER_SCREEN(PopupToastMessage, "UI/Popup/Toast");

void PopupToastMessage::Show() {
    timeDelta = 0;
    if (ActiveSelf()) ShowImediately();
    bShowCommand = true;
}

void PopupToastMessage::SetData(const std::string& title, const std::string& context, float showDuration, bool isAnim) {
    Title->SetActive(!title.empty());
    Title->SetText(title);
    Context->SetText(context);
    hideTime = showDuration;
    bAnim = isAnim;
}

void PopupToastMessage::Update() {
    if (!bShowCommand) return;
    timeDelta += Time::Delta();
    if (timeDelta <= hideTime) return;
    bShowCommand = false;
    bAnim ? Hide() : HideImmediately();
}
