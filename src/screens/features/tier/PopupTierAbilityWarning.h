#pragma once

#include "framework/screens/UIBase.h"

/// Asks before a re-roll that would throw away an option of the greatest strength.
class PopupTierAbilityWarning : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `callback` runs only if the player confirms.
    void Show(Action callback) { _callback = std::move(callback); }

protected:
    void OnCreate() override;

private:
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Action _callback;
};
