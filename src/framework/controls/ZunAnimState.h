#pragma once

#include <string>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

/// Reports each state that the animator on its node enters and leaves, by name.
class ZunAnimState : public Component {
public:
    Subject<std::string> EnterEvent;
    Subject<std::string> EndEvent;

protected:
    void OnCreate() override;
};
