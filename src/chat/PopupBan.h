#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// Asks whether to hide a player's chat from now on.
class PopupBan : public Zun::UIBase {
public:
    void DrawInfo(const std::string& banUserName);
    /// `callback` gets the name once the server has agreed.
    void SetCallback(std::function<void(const std::string&)> callback) { _callback = std::move(callback); }

protected:
    void OnCreate() override;

private:
    void OnClickBan();

    Ref<Label> TextUserID{this, "TextUserID"};
    Ref<Button> BtnBlock{this, "BtnBlock"};
    Ref<Button> BtnCancel{this, "BtnCancel"};
    std::string _banUserName;
    std::function<void(const std::string&)> _callback;
};
