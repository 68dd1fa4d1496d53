#pragma once

#include "framework/screens/UIBase.h"

// For platforms that require consent to ad tracking; on a desktop nothing opens them.

/// Asks for the consent, and remembers a yes.
class PopupTracking : public Zun::UIBase {
protected:
    void OnCreate() override;

private:
    void OnClick(bool yes);

    Ref<Button> BtnYes{this, "BtnYes"};
    Ref<Button> BtnNo{this, "BtnNo"};
};

/// Leads to the system's own tracking settings.
class PopupATT : public Zun::UIBase {
protected:
    void OnCreate() override;

private:
    Ref<Button> BtnSetting{this, "BtnSetting"};
    Ref<Button> BtnNextTime{this, "BtnNextTime"};
};
