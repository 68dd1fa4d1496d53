#pragma once

#include "framework/screens/UIBase.h"

class Input;

/// Asks a new player for a nickname. The server client reports how the creation went through the hooks.
class PopupGenerateName : public Zun::UIBase {
public:
    using Create = std::function<void(const std::string& name)>;

    void Show() override;
    void SetCallback(Create callback) { _createCallback = std::move(callback); }

    void OnCreateSuccessWord();
    /// Lets the player try another name.
    void OnCreateFailWord();
    void ShowMaxWordPopup();
    void ShowSpecialWordPopup();
    void ShowProfanityWordPopup();
    void ShowOverlapWordPopup();

protected:
    void OnCreate() override;

private:
    void OnClickCreate();

    Ref<Input> FieldName{this, "FieldName"};
    Ref<Button> BtnCreate{this, "BtnCreate"};
    Create _createCallback;
};
