#include "framework/popups/PopupToastMessage.h"

#include "engine/text/Label.h"
#include "engine/ui/Layouts.h"

REGISTER_SCREEN(PopupToastMessage, "UI/Popup/Toast");

void PopupToastMessage::OnCreate() {
    UIBase::OnCreate();
    preferred_ = Window->AnchoredPosition();
}

void PopupToastMessage::Show() {
    Window->SetAnchoredPosition(preferred_);
    place_.Reset();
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

void PopupToastMessage::LateUpdate() {
    // Its new words, and what opened beneath it in this frame, are laid out only after it: it keeps clear of them now,
    // not a frame late.
    Layouts::ArrangeNow(GetNode());
    const Vec2 current = Window->WorldRect().Center();
    const Vec2 toPreferred = preferred_ - Window->AnchoredPosition();
    const Vec2 found = place_.Follow(ClearPlace::Beneath(*Window), current, current + toPreferred, Window->Size());
    Window->SetAnchoredPosition(Window->AnchoredPosition() + (found - current));
}
