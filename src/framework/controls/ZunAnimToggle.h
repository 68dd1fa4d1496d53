#pragma once

#include "engine/scene/Component.h"

class Animator;
class Toggle;

/// A toggle whose looks are animator states: "Normal" while it is on, and "Selected" while it is off.
class ZunAnimToggle : public Component {
public:
    enum class E_STATE { Normal, Selected };

    bool isOn() const;
    void setIsOn(bool on);
    void setListener(std::function<void(bool)> callback) { valueChanged = std::move(callback); }
    void setState(E_STATE state);
    void onValueChange(bool on);

protected:
    void OnCreate() override;

private:
    Handle<Toggle> mToggle;
    Handle<Animator> ani;
    std::function<void(bool)> valueChanged;
};
