#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// The modal message, or question, that every feature uses. `UIHelper::Alert` and `UIHelper::Confirm` open it.
class PopupAlert : public Zun::UIBase {
public:
    enum ALERT_BUTTON { BUTTON_ONE_CANCEL, BUTTON_ONE_CONFIRM, BUTTON_TWO };

    using UIBase::Show;
    /// `callBack` runs only on Confirm, once the alert has started to hide. An empty label gives the usual word.
    void Show(ALERT_BUTTON button, const std::string& title, const std::string& desc, Action callBack = nullptr,
              const std::string& textCancel = "", const std::string& textConfirm = "");

protected:
    void OnCreate() override;

private:
    void OnClickButton(bool confirmed);

    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Button> BtnCancel{this, "BtnCancel"};
    Ref<Label> TextCancel{this, "TextCancel"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Ref<Label> TextConfirm{this, "TextConfirm"};
    Action _callBackConfirm;
};
