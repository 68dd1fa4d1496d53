/*
 * Measures and places children one after another along direction_, and each by itself across it.
 * Measuring adds up or takes the largest of the sizes that LayoutPass reports. Arranging along the
 * line first settles the lengths together, since they share one room, and then walks the offset
 * from child to child.
 */
#include "engine/ui/groups/LineGroup.h"

#include <numeric>

#include "engine/ui/groups/LayoutPass.h"

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

namespace {

using enum LayoutItem::Mode;

LayoutItem::Rule RuleOf(const Node& node, Axis axis) {
    const auto* item = node.GetComponent<LayoutItem>();
    return item ? item->RuleFor(axis) : LayoutItem::Rule{};
}

float GrowOf(const Node& node, Axis axis) {
    const auto* item = node.GetComponent<LayoutItem>();
    return item ? item->Grow(axis) : 0;
}

}  // namespace

// A growing child counts here with its preferred size, although Lengths later starts it from
// nothing.
float LineGroup::Measure(Axis axis) {
    const std::vector<Node*> items = Items();
    float size = axis == direction_ ? Gaps(items.size()) : 0;
    for (Node* item : items) {
        const float preferred = LayoutPass::PreferredSize(*item, axis);
        size = axis == direction_ ? size + preferred : std::max(size, preferred);
    }
    return size + PaddingAlong(axis);
}

void LineGroup::Arrange(Axis axis) {
    axis == direction_ ? ArrangeAlong() : ArrangeAcross(axis);
}

// The test also keeps an empty group from wrapping round, since the count is unsigned.
float LineGroup::Gaps(size_t itemCount) const {
    return itemCount > 1 ? Along(gap_, direction_) * static_cast<float>(itemCount - 1) : 0;
}

// Growing children start at 0, so `spare` is what the others and the gaps leave. With a room of
// 300, a gap of 10, one child of 100 and two that grow by 1 and 3, `spare` is 180 and they get 45
// and 135.
std::vector<float> LineGroup::Lengths(const std::vector<Node*>& items) const {
    std::vector<float> lengths;
    float spare = Room(direction_) - Gaps(items.size());
    float totalGrow = 0;
    float yielding = 0;
    for (Node* item : items) {
        const float grow = GrowOf(*item, direction_);
        lengths.push_back(grow > 0 ? 0 : LayoutPass::PreferredSize(*item, direction_));
        spare -= lengths.back();
        totalGrow += grow;
        if (RuleOf(*item, direction_).mode != Fixed) yielding += lengths.back();
    }
    // Heights are not squeezed, so a column that is too tall overflows. The test of `yielding`
    // also prevents a division by zero.
    const bool squeezes = direction_ == Axis::X && spare < 0 && yielding > 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (const float grow = GrowOf(*items[i], direction_); grow > 0) {
            lengths[i] = std::max(0.f, spare) * grow / totalGrow;
        } else if (squeezes && RuleOf(*items[i], direction_).mode != Fixed) {
            // Each yielding child loses the same share: 30 too much over a yielding 120 leaves
            // 0.75 of each. The limit of 0 matters when the fixed children and gaps alone
            // overflow.
            lengths[i] *= std::max(0.f, 1 + spare / yielding);
        }
    }
    return lengths;
}

void LineGroup::ArrangeAlong() {
    const std::vector<Node*> items = Items();
    const std::vector<float> lengths = Lengths(items);
    float offset = AlignedOffset(direction_, std::accumulate(lengths.begin(), lengths.end(), Gaps(items.size())));
    for (size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], direction_, offset, lengths[i]);
        offset += lengths[i] + Along(gap_, direction_);
    }
}

void LineGroup::ArrangeAcross(Axis axis) {
    for (Node* item : Items()) {
        const LayoutItem::Rule rule = RuleOf(*item, axis);
        // The other modes keep this size, the whole room up to the item's maximum. A fixed child
        // keeps the size it has, even beyond that maximum.
        float size = std::min(Room(axis), rule.max);
        if (rule.mode == Fixed) size = Along(item->Size(), axis);
        if (rule.mode == Fit) size = std::min(size, LayoutPass::PreferredSize(*item, axis));
        Place(*item, axis, AlignedOffset(axis, size, rule.align), size);
    }
}
