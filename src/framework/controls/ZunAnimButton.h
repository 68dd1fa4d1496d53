#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class Button;

/// A button whose looks are the animator states named like `E_STATE`. It works from its first update on.
class ZunAnimButton : public Component {
public:
    enum class E_STATE { Normal, Pressed, Selected, Disabled, MAX };

    /// A listener given before the start is dropped.
    void setListener(Action clickFunc) { onClick = std::move(clickFunc); }
    bool enable() const;
    /// Plays `Disabled`, whatever the value.
    void setEnable(bool value);
    void setState(E_STATE state);
    void onClickEvent();
    static void onAnimationExit(std::string_view state);

protected:
    void OnStart() override;

private:
    Handle<Button> mButton;
    Handle<Animator> ani;
    Action onClick;
};
