/*
 * Lays children out in a grid whose counts and cell size are worked out afresh in each pass.
 * `Measure` and `Arrange` both run `ChooseCounts` first and `ChooseCellSize` second, since the
 * cell size is shared out by the counts. The results stay in the member fields, which `OffsetOf`
 * and `Aligned` then read to turn an item's index into a position. Override lists read by
 * `Configure` can replace the counts, or the cell size and padding, for a range of item counts.
 */
#include "framework/arrangement/DynamicGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"

REGISTER_COMPONENT(DynamicGridLayout);

namespace {

int DivideRoundingUp(int count, int divisor) {
    // Seven children in lines of three give (7 + 2) / 3 = 3 lines. A divisor of zero or less gives
    // 0, which `ChooseCounts` turns into false.
    return divisor > 0 ? (count + divisor - 1) / divisor : 0;
}

/// The attribute's numbers, `Size` at a time.
template <size_t Size>
std::vector<std::array<float, Size>> Tuples(const LayoutElement& element, std::string_view name) {
    const std::vector<float> numbers = element.Floats(name);
    if (numbers.size() % Size != 0) element.Reject(name, "ends in an incomplete entry");
    // The division drops an incomplete tail, so the copy below stays within `numbers`.
    std::vector<std::array<float, Size>> tuples(numbers.size() / Size);
    for (size_t i = 0; i < tuples.size(); ++i) std::copy_n(&numbers[i * Size], Size, tuples[i].begin());
    return tuples;
}

/// The size of each of `count` cells that share `room`.
float Share(float room, float gap, int count) {
    // There is one gap fewer than there are cells: 320 of room with gaps of 10 gives three cells
    // (320 - 20) / 3 = 100 each. `count` must not be zero, which `ChooseCounts` ensures.
    return (room - gap * (count - 1)) / count;
}

}  // namespace

void DynamicGridLayout::Configure(const LayoutElement& element) {
    LayoutGroup::Configure(element);
    alignment = element.Choice<Alignment>("alignment",
                                          {{"horizontal", Alignment::Horizontal}, {"vertical", Alignment::Vertical}});
    fitType = element.Choice<FitType>("fitType", {{"uniform", FitType::Uniform},
                                                  {"width", FitType::Width},
                                                  {"height", FitType::Height},
                                                  {"fixed-rows", FitType::FixedRows},
                                                  {"fixed-columns", FitType::FixedColumns},
                                                  {"fixed-both", FitType::FixedBoth}});
    columns = element.Int("columns", columns);
    rows = element.Int("rows", rows);
    cellSize = element.Vector("cell");
    NudgeLastItemsOver = element.Bool("nudge");
    for (const auto [min, max, across, down] : Tuples<4>(element, "gridLayouts")) {
        GridLayouts.push_back({{Saturate<int>(min), Saturate<int>(max)}, Saturate<int>(across), Saturate<int>(down)});
    }
    for (const auto [min, max, width, height, top, right, bottom, left] : Tuples<8>(element, "gridConditions")) {
        GridConditions.push_back(
            {{Saturate<int>(min), Saturate<int>(max)}, {width, height}, {top, right, bottom, left}});
    }
}

bool DynamicGridLayout::CompareFromMinToMax(const GridBase& condition) const {
    const auto count = std::ssize(Items());
    return condition.MinCellCount <= count && count <= condition.MaxCellCount;
}

template <class Override>
const Override* DynamicGridLayout::FirstMatch(const std::vector<Override>& overrides) const {
    // The earliest entry wins where ranges overlap, so the order in the attribute matters. The
    // pointer returned points into the list itself.
    const auto match =
        std::ranges::find_if(overrides, [this](const GridBase& each) { return CompareFromMinToMax(each); });
    return match == overrides.end() ? nullptr : &*match;
}

bool DynamicGridLayout::ChooseCounts() {
    if (Items().empty()) return false;
    // This comes before the fit because the fit may recompute what it sets. Fixed columns keep the
    // override's columns, fixed rows its rows, and only `FixedBoth` keeps the two.
    if (const GridLayout* layout = FirstMatch(GridLayouts)) {
        columns = layout->Columns;
        rows = layout->Rows;
    }

    // Hidden children count here, so that showing one does not resize the rest.
    const int children = static_cast<int>(GetNode().Children().size());
    using enum FitType;
    // Five children start as 3 by 3, as the root of 5 rounds up to 3. `Uniform` then trims the
    // rows to 2 and works the columns out again from those, giving 3.
    if (FitsCells()) rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
    if (fitType == Uniform || fitType == Width || fitType == FixedColumns) rows = DivideRoundingUp(children, columns);
    if (fitType == Uniform || fitType == Height || fitType == FixedRows) columns = DivideRoundingUp(children, rows);
    return rows > 0 && columns > 0;
}

void DynamicGridLayout::ChooseCellSize() {
    // A matching condition takes the place of fitting, even for the fit types that share out the
    // room.
    if (const GridCondition* condition = FirstMatch(GridConditions)) {
        cellSize = condition->CellSize;
        padding_ = condition->Padding;
    } else if (FitsCells()) {
        Vec2 fitted{Share(Room(Axis::X), gap_.x, columns), Share(Room(Axis::Y), gap_.y, rows)};
        if (alignment == Alignment::Vertical) std::swap(fitted.x, fitted.y);
        // When the gaps use up all the room the share is not positive, and the previous size
        // stays.
        if (fitted.x > 0) cellSize.x = fitted.x;
        if (fitted.y > 0) cellSize.y = fitted.y;
    }
}

float DynamicGridLayout::Measure(Axis axis) {
    if (!ChooseCounts()) return PaddingAlong(axis);
    // This must precede the sum below, because a matching condition also replaces the padding.
    ChooseCellSize();
    // Columns are counted along x when horizontal and along y when vertical; the other axis counts
    // rows.
    const int count = (axis == Axis::X) == (alignment == Alignment::Horizontal) ? columns : rows;
    return PaddingAlong(axis) + Along(cellSize, axis) * count + Along(gap_, axis) * (count - 1);
}

void DynamicGridLayout::Arrange(Axis axis) {
    if (!ChooseCounts()) return;
    ChooseCellSize();
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        Place(*items[i], axis, Along(Aligned(OffsetOf(i, count)), axis), Along(cellSize, axis));
    }
}

Vec2 DynamicGridLayout::OffsetOf(int index, int count) const {
    const int perLine = alignment == Alignment::Horizontal ? columns : rows;
    const int line = index / perLine;
    Vec2 offset{padding_.left + (gap_.x + cellSize.x) * (index % perLine), padding_.top + (gap_.y + cellSize.y) * line};
    if (NudgeLastItemsOver && line == count / perLine) offset.x += (cellSize.x + padding_.left) / 2;
    if (count == 1) offset.x += cellSize.x / 2;
    if (count <= columns) offset.y += cellSize.y / 2;
    return offset;
}

Vec2 DynamicGridLayout::Aligned(Vec2 offset) const {
    // `toward` is 0 at the edge that offsets count from, and 1 at the far edge.
    const auto align = [](float at, float toward, float size, float cell, float gap, float padding, int cells) {
        if (toward == 0) return at;
        // Mirrors the offset: 20 from the near edge, in a size of 400 with cells of 100, becomes
        // 280, which leaves 20 at the far edge.
        if (toward == 1) return size - at - cell;
        return at + (size + gap + 2 * padding - (gap + cell + padding) * cells) / 2;
    };
    const Vec2 size = GetNode().Size();
    // Offsets run downwards from the top, where `alignment_.y` is 1, hence the flip to make the
    // top count as 0.
    return {align(offset.x, alignment_.x, size.x, cellSize.x, gap_.x, padding_.left, columns),
            align(offset.y, 1 - alignment_.y, size.y, cellSize.y, gap_.y, padding_.top, rows)};
}
