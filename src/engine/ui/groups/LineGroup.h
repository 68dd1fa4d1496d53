#pragma once

#include "engine/ui/groups/LayoutGroup.h"

/// Lines its children up along one axis.
class LineGroup : public LayoutGroup {
public:
    float Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    LineGroup(Axis direction, Vec2 alignment) : LayoutGroup(alignment), direction_(direction) {}

private:
    float Gaps(size_t itemCount) const;
    std::vector<float> Lengths(const std::vector<Node*>& items) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction_;
};

/// Left to right. When they do not fit, the children without a fixed width give way.
class Row : public LineGroup {
public:
    Row() : LineGroup(Axis::X, {0.5f, 0.5f}) {}
};

/// Top to bottom.
class Column : public LineGroup {
public:
    Column() : LineGroup(Axis::Y, {0.5f, 1}) {}
};
