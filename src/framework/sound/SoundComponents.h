#pragma once

#include "engine/scene/Component.h"

/// Plays its `sound` at each click of the button on its node, on top of the click that every button makes.
class PlayButtonClick : public Component {
public:
    void Configure(const LayoutElement& element) override;

    /// For a hold-to-repeat button to count its presses in.
    int ClickCount = 0;

protected:
    void OnCreate() override;

private:
    std::string keySound;
};

/// Plays its `sound` each time its node becomes active.
class PlaySoundEnable : public Component {
public:
    void Configure(const LayoutElement& element) override;

protected:
    void OnEnable() override;

private:
    std::string keySound;
};
