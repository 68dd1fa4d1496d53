#pragma once

#include "framework/screens/UIBase.h"

/// Sends the player to the store when the server refuses this version of the game. It cannot be closed.
class PopupUpdateVersion : public Zun::UIBase {
protected:
    void OnCreate() override;

private:
    /// Also rests the button for a while, so that impatient taps open the page once.
    void Open(Button& button, const std::string& link);

    Ref<Button> BtnInfo{this, "BtnInfo"};
    Ref<Button> BtnUpdate{this, "BtnUpdate"};
};
