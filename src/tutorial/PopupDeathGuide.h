#pragma once

#include "framework/screens/UIBase.h"

class Label;
class Toggle;

/// After a lost fight, reminds the player how to grow stronger. It closes itself, and then stays away for a while.
class PopupDeathGuide : public Zun::UIBase {
public:
    bool IsOpenAble() const;

    using UIBase::Show;
    /// A forced guide doesn't offer to stay away for good.
    void Show(bool isForceShow);
    void Hide() override;

protected:
    void OnCreate() override;

private:
    void Tick();
    void UpdateTextSeconds();

    Ref<Label> TextSeconds{this, "TextSeconds"};
    Ref<Toggle> ToggleNeverShow{this, "ToggleNeverShow"};
    Subscription _obsDisposable;
    Subscription cooldown_;
    int remaining_ = 0;
};
