#pragma once

#include "framework/screens/UIBase.h"

/// Asks the player to rate the game.
class PopupReview : public Zun::UIBase {
public:
    /// The opener calls it once the screen is loaded.
    void ShowPopup();

protected:
    void OnCreate() override;

private:
    void OnClickReview();

    Ref<Button> BtnYes{this, "BtnYes"};
};
