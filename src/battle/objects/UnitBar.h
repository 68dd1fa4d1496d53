#pragma once

#include "engine/scene/Component.h"

/// A bar above a unit. A pale trail follows it more slowly and shows what was just lost.
class UnitBar : public Component {
public:
    /// Full, at once.
    void Reset();
    /// Slides to the share `per`: slowly after a hit, quickly after a gain.
    void AnimBar(float per, bool afterHit);

private:
    Ref<Node> SpBar{this, "SpBar"};
    Ref<Node> SpDamageBar{this, "SpDamageBar"};
};
