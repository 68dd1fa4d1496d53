#pragma once

#include "framework/screens/UIBase.h"

class Label;
class ScrollBar;

/// The dark screen of power saving. The battle goes on undrawn behind it until the player slides it away.
class PopupSavingMode : public Zun::UIBase {
public:
    void Show() override;
    void Hide() override;

protected:
    void OnCreate() override;

private:
    void ResetSlide();
    void DrawStage();
    void SettingPowerSavingMode(bool on);

    Ref<ScrollBar> BarSlide{this, "BarSlide"};
    Ref<Label> TextPush{this, "TextPush"};
    Ref<Label> TextStage{this, "TextStage"};
    Ref<Label> TextMoney{this, "TextMoney"};
    Ref<Label> TextExp{this, "TextExp"};
    bool _isOpened = false;
    uint32_t _defaultCullMask = 0;
    uint32_t _defaultUICullMask = 0;
    /// The figures follow the player data only while they show.
    Lifetime showing_;
};
