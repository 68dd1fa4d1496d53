#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/screens/UIBase.h"

/// The opening story of a new account, a page to a tap. The pictures have no words, so one set serves every language.
class PopupCartoon : public Zun::UIBase {
public:
    void Show() override;
    /// However it is closed, the story counts as finished.
    void Hide() override;

    /// The page that is shown.
    ReactiveProperty<int> Timeline;
    /// The game load waits for this.
    ReactiveProperty<bool> IsFinished;

protected:
    void OnCreate() override;

private:
    void OnNext() { Timeline.Set(Timeline.Get() + 1); }
    void OnSkip() { Timeline.Set(objRoot->ChildCount()); }
    void ShowPage(int page);

    Ref<Button> BtnNext{this, "BtnNext"};
    Ref<Button> BtnSkip{this, "BtnSkip"};
    /// Its children are the pages.
    Ref<Node> objRoot{this, "Pages"};
};
