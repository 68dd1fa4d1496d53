/*
 * Plays a story whose pages are the children of objRoot. Changes of Timeline drive it: each new
 * value shows one page, or hides the popup once it passes the last.
 */
#include "tutorial/PopupCartoon.h"

#include "engine/reactive/Timer.h"
#include "engine/ui/Button.h"

REGISTER_SCREEN(PopupCartoon, "UI/Popup/PopupCartoon");

void PopupCartoon::OnCreate() {
    UIBase::OnCreate();
    BtnNext->OnClick(this, [this] { OnNext(); });
    BtnSkip->OnClick(this, [this] { OnSkip(); });
    Timeline.Changed().Subscribe(this, [this](int page) { ShowPage(page); });
}

void PopupCartoon::Show() {
    IsFinished.SetAndNotify(false);
    // A story without pages can end only once it has opened.
    if (objRoot->ChildCount() == 0) {
        Timer::NextFrame(this, [this] { Hide(); });
    } else {
        Timeline.SetAndNotify(0);
    }
}

void PopupCartoon::Hide() {
    // Set before the base class hides the popup, so subscribers hear of the end first.
    IsFinished.Set(true);
    UIBase::Hide();
}

void PopupCartoon::ShowPage(int page) {
    // With three pages, 2 shows the last and 3 hides.
    if (page >= objRoot->ChildCount()) return Hide();
    for (int i = 0; i < objRoot->ChildCount(); ++i) objRoot->Child(i).SetActive(i == page);
}
