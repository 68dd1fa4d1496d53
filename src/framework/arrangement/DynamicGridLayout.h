#pragma once

#include <vector>

#include "engine/ui/groups/LayoutGroup.h"

/// A grid that picks its rows, columns and cell size from the number of its children. Besides a group's `padding`,
/// `gap` and `align`, a layout sets `alignment`, `fitType`, `columns`, `rows`, `cell`, `nudge` and the two override
/// lists.
class DynamicGridLayout : public LayoutGroup {
public:
    /// Whether the columns or the rows run along x.
    enum class Alignment { Horizontal, Vertical };
    /// The first three share the node's size out among the cells; the others keep `cellSize`.
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns, FixedBoth };

    /// An override for a range of child counts, both ends included.
    struct GridBase {
        int MinCellCount;
        int MaxCellCount;
    };
    /// In `gridConditions`, eight numbers each: min, max, width, height, top, right, bottom, left.
    struct GridCondition : GridBase {
        Vec2 CellSize;
        Edges Padding;
    };
    /// In `gridLayouts`, four numbers each: min, max, columns, rows.
    struct GridLayout : GridBase {
        int Columns;
        int Rows;
    };

    DynamicGridLayout() : LayoutGroup({0, 1}) {}

    void Configure(const LayoutElement& element) override;
    float Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    bool CompareFromMinToMax(const GridBase& condition) const;

private:
    template <class Override>
    const Override* FirstMatch(const std::vector<Override>& overrides) const;
    /// False when there is nothing to lay out.
    bool ChooseCounts();
    void ChooseCellSize();
    bool FitsCells() const { return fitType <= FitType::Height; }
    /// From the node's top left corner to that of child `index` of `count`, y downwards.
    Vec2 OffsetOf(int index, int count) const;
    Vec2 Aligned(Vec2 offset) const;

    Alignment alignment = Alignment::Horizontal;
    FitType fitType = FitType::Uniform;
    int columns = 1;
    int rows = 1;
    Vec2 cellSize;
    std::vector<GridCondition> GridConditions;
    std::vector<GridLayout> GridLayouts;
    /// Shifts an incomplete last line by half a cell.
    bool NudgeLastItemsOver = false;
};
