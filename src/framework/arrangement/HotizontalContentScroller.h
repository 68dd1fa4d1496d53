#pragma once

#include "framework/arrangement/HorizontalContentScrollerUnit.h"

/// An endless marquee: two copies of the row "MyLayoutUnit" follow each other without a gap.
class HotizontalContentScroller : public Component {
public:
    enum class TYPE_MOVE_DIRECTION { LEFT = -1, RIGHT = 1 };

    /// Reads `speed`, `direction` and `initializeOnStart`.
    void Configure(const LayoutElement& element) override;

    /// Measures and clones the row, and sets it moving. Does nothing for an empty row, or a second time.
    void InitalizeSettings();
    void ApplySettings();
    void AdjustUnit(HorizontalContentScrollerUnit& unit, int index) const;
    void MoveContiniously();

protected:
    void OnStart() override;
    void OnEnable() override { MoveContiniously(); }

private:
    static constexpr int ScrollerCount = 2;

    Ref<HorizontalContentScrollerUnit> MyLayoutUnit{this, "MyLayoutUnit"};
    bool InitalizeOnStart = true;
    /// Distance per fixed step.
    float Speed = 5;
    TYPE_MOVE_DIRECTION Direction = TYPE_MOVE_DIRECTION::LEFT;
    std::vector<Handle<HorizontalContentScrollerUnit>> _MyLayoutUnits;
    /// The distance from one copy to the next.
    float ScrollStartPosX = 0;
};
