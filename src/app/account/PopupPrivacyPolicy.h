#pragma once

#include "framework/screens/UIBase.h"

class Toggle;

/// Has a new player accept the terms of use and the privacy policy.
class PopupPrivacyPolicy : public Zun::UIBase {
public:
    enum class TYPE_AGREE { TERMSOFUSE, PRIVACYPOLICY, CONFIRM };

    using UIBase::Show;
    /// `callback` runs when the player agrees.
    void Show(Action callback);
    void OnClick(TYPE_AGREE type);

protected:
    void OnCreate() override;

private:
    Ref<Toggle> CheckTermOfUse{this, "CheckTermOfUse"};
    Ref<Toggle> CheckPrivacyPolicy{this, "CheckPrivacyPolicy"};
    Ref<Button> BtnTermOfUse{this, "BtnTermOfUse"};
    Ref<Button> BtnPrivacyPolicy{this, "BtnPrivacyPolicy"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Action _callback;
};
