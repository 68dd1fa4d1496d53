#pragma once

#include "framework/config/StatEnums.h"

/// The tuning values behind each base stat. A `type` that is no stat has a curve of zeros.
namespace BattleRelated {

struct Curve {
    float base = 0;
    float step = 0;

    /// base + step × (level - 1) / 2, rounded in `Real` at each operation of its longer form.
    template <class Real>
    Real At(Real level) const {
        return base + level * Real{0.5} * (level - 1) * (step / level);
    }

    /// base + step × (level - 1) / divisor, likewise. It stays at the base without a divisor.
    template <class Real>
    Real At(Real level, Real divisor) const {
        return divisor == 0 ? base : step / level * ((level - 1) * (level / divisor)) + base;
    }
};

Curve HeroValueCurve(Config::TYPE_STAT_BASE type);
Curve HeroGoldCurve(Config::TYPE_STAT_BASE type);
Curve MonsterCurve(Config::TYPE_STAT_BASE type);

/// Whether the stat is a share rather than an amount.
constexpr bool IsPercentStat(Config::TYPE_STAT_BASE type) {
    return type == Config::TYPE_STAT_BASE::CRT_PROB || type == Config::TYPE_STAT_BASE::CRT_DMG;
}

}  // namespace BattleRelated
