#pragma once

#include "framework/screens/UIBase.h"

class Image;
class Label;

/// Announces the tier that the player has just won. The battle stays paused until it is confirmed.
class PopupTierClear : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(Action callback);
    /// The battle waits for the callback, so it also runs when something else than Confirm closes the popup.
    void Hide() override;

protected:
    void OnCreate() override;

private:
    void DrawInfo();

    Ref<Image> ImgIconTier{this, "ImgIconTier"};
    Ref<Label> TextTier{this, "TextTier"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Action _callback;
};
