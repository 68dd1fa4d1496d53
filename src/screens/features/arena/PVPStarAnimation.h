#pragma once

#include "engine/scene/Component.h"

/// Sets off the sparks of a star's cell when its animator reaches the state "Land".
class PVPStarAnimation : public Component {
public:
    void ShowEffect() const;

protected:
    void OnCreate() override;
};
