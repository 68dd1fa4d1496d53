#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Label;

/// A floating line of text that fades in as it rises, holds, and fades out as it rises further.
class PopupToastMessageSmall : public Component {
public:
    /// With `sequence`, the toast waits its turn behind `index` others.
    void Show(const std::string& context, int index, bool sequence = true, std::function<void(Node&)> endCb = nullptr);

    float showDuration = 1.5f;

protected:
    void OnCreate() override;

private:
    void OnComplete();

    Ref<Label> Context{this, "Context"};
    CanvasGroup* group = nullptr;
    std::function<void(Node&)> finishAction;
};
