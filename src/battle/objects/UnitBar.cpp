/*
 * Scales two bars to the same share, the damage bar more slowly, so that a loss stays visible for
 * a moment.
 */
#include "battle/objects/UnitBar.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(UnitBar);

namespace {

struct Pace {
    float barSeconds;
    float trailSeconds;
};

constexpr Pace kAfterHit{0.2f, 0.5f};
constexpr Pace kAfterGain{0.1f, 0.2f};

}  // namespace

void UnitBar::Reset() {
    for (Node* part : {SpBar.Get(), SpDamageBar.Get()}) {
        // A tween still running would pull the bar away from full again.
        Tweens::Kill(part);
        part->SetScale(1);
    }
}

void UnitBar::AnimBar(float per, bool afterHit) {
    const Pace pace = afterHit ? kAfterHit : kAfterGain;
    Tweens::ScaleX(*SpBar, per, pace.barSeconds);
    Tweens::ScaleX(*SpDamageBar, per, pace.trailSeconds);
}
