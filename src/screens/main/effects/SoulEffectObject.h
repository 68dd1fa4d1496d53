#pragma once

#include "framework/pools/Poolable.h"

/// A soul on its way to the link gauge. The overlay moves it and returns it.
class SoulEffectObject : public Zun::UIPoolable {
public:
    static constexpr Zun::PoolPathAttribute kPoolPath{"SoulEffectObject", true};
};
