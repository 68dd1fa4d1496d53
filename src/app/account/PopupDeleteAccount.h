#pragma once

#include "framework/screens/UIBase.h"

class Input;

/// Deletes the account once the player has typed the word for it.
class PopupDeleteAccount : public Zun::UIBase {
public:
    static constexpr char STR_DELETE_CONTEXT[] = "delete";

    void Hide() override;

protected:
    void OnCreate() override;

private:
    void OnClickDelete();
    void ResetInputField();
    void SendDelete();

    Ref<Input> InputContent{this, "InputContent"};
    Ref<Button> BtnDelete{this, "BtnDelete"};
};
