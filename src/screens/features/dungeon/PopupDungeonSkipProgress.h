#pragma once

#include "framework/screens/UIBase.h"

class Label;
class Slider;

/// The bar that runs while a sweep is made. The sweep's result waits for it.
class PopupDungeonSkipProgress : public Zun::UIBase {
public:
    void Show() override;
    void Hide() override;

    /// Runs once, when the bar is full.
    Action CallbackOnCompleted;
    bool IsCompleted = false;

private:
    void DrawProgress(float progress);
    void Complete();

    Ref<Slider> BarProgress{this, "BarProgress"};
    Ref<Label> TextProgress{this, "TextProgress"};
    Lifetime filling_;
};
