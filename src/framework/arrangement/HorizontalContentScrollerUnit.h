#pragma once

#include "engine/scene/Component.h"

/// One copy of a marquee's content. It slides at each fixed step, and jumps back to its start when it passes its end.
class HorizontalContentScrollerUnit : public Component {
public:
    /// It then moves until it is next deactivated.
    void Move() { IsMoving = true; }

    bool IsMoving = false;
    /// Distance per fixed step.
    float VelocityX = 0;
    float StartPointX = 0;
    float EndPointX = 0;

protected:
    void OnDisable() override { IsMoving = false; }

private:
    void FixedUpdate() override;
};
