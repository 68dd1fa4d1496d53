#pragma once

#include "framework/screens/UIBase.h"

class Toggle;

/// Asks before all equipment is evolved at once, until the player ticks that it need not.
class PopupEvolution : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `callBack` runs only on Confirm.
    void Show(Action callBack) { _callBack = std::move(callBack); }

protected:
    void OnCreate() override;

private:
    void OnClick();

    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Ref<Toggle> CheckSeeAgain{this, "CheckSeeAgain"};

    Action _callBack;
};
