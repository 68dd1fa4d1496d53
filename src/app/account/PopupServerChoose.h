#pragma once

#include "framework/config/SettingEnums.h"
#include "framework/screens/UIBase.h"

class Toggle;

/// Lets a player who has logged out pick the server region.
class PopupServerChoose : public Zun::UIBase {
public:
    void Show() override;
    void Hide() override;
    static void SetServer(Config::TYPE_SERVER server);

protected:
    void OnCreate() override;

private:
    Ref<Toggle> ToggleKr{this, "ToggleKr"};
    Ref<Toggle> ToggleGlobal{this, "ToggleGlobal"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    /// The region last tapped. Confirming NONE has the next sign-in find the region by itself.
    Config::TYPE_SERVER _server = Config::TYPE_SERVER::NONE;
};
