/*
 * Places children in equal cells, taking column count and cell size from the settings or working
 * them out from the children and the room. Measure and Arrange share the same helpers, so the
 * measured rows match those that are placed. With a free column count the rows depend on the
 * node's width, which must therefore be settled before heights are handled.
 */
#include "engine/ui/groups/Grid.h"

#include "engine/core/Saturate.h"
#include "engine/ui/groups/LayoutPass.h"

REGISTER_COMPONENT(Grid);

namespace {

/// Keeps rounding from costing a grid the column that fits exactly.
constexpr float kTolerance = 0.01f;

bool Stretches(const Node& node) {
    const auto* item = node.GetComponent<LayoutItem>();
    const LayoutItem::Mode mode = item ? item->RuleFor(Axis::X).mode : LayoutItem::Mode::Fixed;
    return mode == LayoutItem::Mode::Auto || mode == LayoutItem::Mode::Fill;
}

int RowCount(size_t itemCount, int columns) {
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    return (static_cast<int>(itemCount) + columns - 1) / columns;
}

}  // namespace

void Grid::Configure(const LayoutElement& element) {
    LayoutGroup::Configure(element);
    columns_ = std::max(0, element.Int("columns"));
    cell_ = element.Vector("cell");
    alignsEachRow_ = element.Bool("alignRows");
}

float Grid::Measure(Axis axis) {
    const std::vector<Node*> items = Items();
    // With a free column count, the preferred width is that of all items side by side.
    const int unwrappedColumns = columns_ > 0 ? columns_ : static_cast<int>(items.size());
    const int count = axis == Axis::X ? unwrappedColumns : RowCount(items.size(), ColumnCount(items));
    return Span(axis, CellSize(axis, items), count) + PaddingAlong(axis);
}

void Grid::Arrange(Axis axis) {
    const std::vector<Node*> items = Items();
    const int total = static_cast<int>(items.size());
    const int columns = ColumnCount(items);
    const float size = CellSize(axis, items);
    for (int i = 0; i < total; ++i) {
        // In the last row of 7 items in 3 columns, 7 - 6 / 3 * 3 = 1, so its single item is
        // aligned as a row of one.
        const int inRow = alignsEachRow_ ? std::min(columns, total - i / columns * columns) : columns;
        const int count = axis == Axis::X ? inRow : RowCount(items.size(), columns);
        const auto step = static_cast<float>(axis == Axis::X ? i % columns : i / columns);
        Place(*items[i], axis, AlignedOffset(axis, Span(axis, size, count)) + step * (size + Along(gap_, axis)), size);
    }
}

float Grid::CellSize(Axis axis, const std::vector<Node*>& items) const {
    if (Along(cell_, axis) > 0) return Along(cell_, axis);
    if (axis == Axis::X && columns_ > 0 && std::ranges::all_of(items, [](Node* item) { return Stretches(*item); })) {
        // Span with cells of size 0 is the gaps alone: a room of 320 with 3 columns and gaps of 10
        // leaves (320 - 20) / 3 = 100 for each.
        return std::max(0.f, Room(axis) - Span(axis, 0, columns_)) / static_cast<float>(columns_);
    }
    float largest = 0;
    for (Node* item : items) largest = std::max(largest, LayoutPass::PreferredSize(*item, axis));
    return largest;
}

int Grid::ColumnCount(const std::vector<Node*>& items) const {
    if (columns_ > 0) return columns_;
    const float step = std::max(1.f, CellSize(Axis::X, items) + gap_.x);
    // The last cell needs no gap, so one is added to the room: cells of 100 with gaps of 10 in 320
    // give 330 / 110 = 3. The minimum step of 1 prevents a division by zero.
    return std::max(1, Saturate<int>((Room(Axis::X) + gap_.x + kTolerance) / step));
}

float Grid::Span(Axis axis, float cellSize, int count) const {
    return count > 0 ? static_cast<float>(count) * (cellSize + Along(gap_, axis)) - Along(gap_, axis) : 0;
}
