#pragma once

#include "engine/ui/groups/LayoutGroup.h"

/// Gives its children cells of one size, left to right and then downwards.
class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup({0.5f, 1}) {}

    void Configure(const LayoutElement& element) override;
    float Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    float CellSize(Axis axis, const std::vector<Node*>& items) const;
    int ColumnCount(const std::vector<Node*>& items) const;
    /// The length of `count` cells with the gaps between them.
    float Span(Axis axis, float cellSize, int count) const;

    /// Zero for as many as fit.
    int columns_ = 0;
    /// A zero part is taken from the largest child.
    Vec2 cell_;
    bool alignsEachRow_ = false;
};
