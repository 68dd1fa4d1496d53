#pragma once

#include "engine/scene/Component.h"

class Button;

/// Gives the button on its node one callback that the owner can assign, or replace, at any time.
class CallbackButton : public Component {
public:
    void OnClickBtn() const;
    void SetInteractable(bool value);

    Action OnClickCallback;
    /// Null on a node without a button.
    Button* _btn = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
