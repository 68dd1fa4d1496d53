#pragma once

#include "engine/ui/Control.h"

/// A control that gives under the finger and turns grey when it is not interactable.
class Pressable : public Control {
public:
    void Configure(const LayoutElement& element) override;

protected:
    /// Lets the game play its click sound.
    void AnnounceTap();

    void OnInteractableChanged() override;
    void OnPress(Vec2 point) override;
    void OnRelease() override { held_ = false; }
    void OnDisable() override;

private:
    Routine Give();

    bool gives_ = true;
    bool greys_ = true;
    bool sounds_ = true;
    bool held_ = false;
    Subscription giving_;
    Vec2 restScale_;
};
