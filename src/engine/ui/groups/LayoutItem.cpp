/*
 * Translates a layout element's sizing and placing attributes into node geometry and into a rule
 * for each axis. ReadWish first settles which attributes win; Place then writes anchors, pivot,
 * size and position, and keeps the mode, margin and limits. Groups and LayoutPass read those rules
 * later, when sizes have to follow content or siblings. The axes are handled separately, so a node
 * can fill one and fit the other.
 */
#include "engine/ui/groups/LayoutItem.h"

#include "engine/ui/layout/LayoutElement.h"

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};

/// What the attributes are called along one axis.
struct AxisWords {
    const char* extent;
    const char* offset;
    const char* low;
    const char* high;
    const char* min;
    const char* max;
};

constexpr AxisWords kHorizontal{"width", "x", "left", "right", "minWidth", "maxWidth"};
constexpr AxisWords kVertical{"height", "y", "bottom", "top", "minHeight", "maxHeight"};

/// What an element says about one axis.
struct Wish {
    LayoutItem::Mode mode = LayoutItem::Mode::Auto;
    float extent = 0;
    /// Distances from the parent's left or bottom edge, and from its right or top one.
    std::optional<float> low;
    std::optional<float> high;
};

Wish ReadWish(const LayoutElement& element, Axis axis, const AxisWords& words) {
    using enum LayoutItem::Mode;
    Wish wish;
    if (element.Has("inset")) {
        const Edges inset = element.Sides("inset");
        wish.low = axis == Axis::X ? inset.left : inset.bottom;
        wish.high = axis == Axis::X ? inset.right : inset.top;
    }
    // Read after the inset, so a single edge can override it.
    if (element.Has(words.low)) wish.low = element.Float(words.low);
    if (element.Has(words.high)) wish.high = element.Float(words.high);

    const bool hasSize = element.Has("size");
    const std::string extent = element.String(words.extent);
    // Two held edges decide the length, so they win over any width, height or size given as well.
    if (extent == "fill" || (wish.low && wish.high)) {
        wish.mode = Fill;
    } else if (extent == "fit") {
        wish.mode = Fit;
    } else if (hasSize || !extent.empty()) {
        wish.mode = Fixed;
        // The axis's own word wins over its part of "size", which serves as the default.
        wish.extent = element.Float(words.extent, Along(element.Vector("size"), axis));
    } else if (wish.low || wish.high || element.Has("anchor") || element.Has(words.offset)) {
        // Placed but given no size, the node takes that of its content; with no hint at all it
        // stays Auto.
        wish.mode = Fit;
    }
    return wish;
}

}  // namespace

void LayoutItem::Configure(const LayoutElement& element) {
    grow_ = element.Float("grow");
    floats_ = element.Bool("float");
    Place(element, Axis::X);
    Place(element, Axis::Y);
    GetNode().SetScale(element.Vector("scale", {1, 1}));
    GetNode().SetRotation(element.Float("rotation"));
}

void LayoutItem::Place(const LayoutElement& element, Axis axis) {
    const AxisWords& words = axis == Axis::X ? kHorizontal : kVertical;
    const Wish wish = ReadWish(element, axis, words);
    const float low = wish.low.value_or(0);
    const float high = wish.high.value_or(0);
    const bool stretches = wish.mode == Mode::Fill || wish.mode == Mode::Auto;
    const bool isPinned = wish.low || wish.high;

    float anchor = Along(element.Point("anchor", kCenter), axis);
    if (isPinned) anchor = wish.low ? 0 : 1;
    // A node of known size turns and scales about its middle, whichever edge holds it.
    const bool isCentered = stretches || (isPinned && wish.mode == Mode::Fixed);
    const float pivot = Along(element.Point("pivot", isCentered ? kCenter : Vec2{anchor, anchor}), axis);
    float position = element.Float(words.offset);
    if (stretches) {
        // With low 10, high 30 and a central pivot this adds 5 - 15 = -10. In a parent of 200 the
        // node is 160 long with its middle at 90, so it spans 10 to 170.
        position += low * (1 - pivot) - high * pivot;
    } else if (isPinned) {
        // Held 20 from the right with a width of 100, anchor 1 and pivot 0.5: -20 + 100 * -0.5 =
        // -70 puts the middle 70 inside the edge. When the pivot equals the anchor the extent
        // drops out, so a Fit node needs no known size here.
        position += low - high + wish.extent * (pivot - anchor);
    }

    Node& node = GetNode();
    node.SetAnchors(WithAlong(node.AnchorMin(), axis, stretches ? 0 : anchor),
                    WithAlong(node.AnchorMax(), axis, stretches ? 1 : anchor));
    node.SetPivot(WithAlong(node.Pivot(), axis, pivot));
    node.SetSizeDelta(WithAlong(node.SizeDelta(), axis, stretches ? -low - high : wish.extent));
    node.SetAnchoredPosition(WithAlong(node.AnchoredPosition(), axis, position));

    Rule& rule = rules_[static_cast<size_t>(axis)];
    rule.mode = wish.mode;
    rule.margin = low + high;
    rule.min = element.Float(words.min, rule.min);
    rule.max = element.Float(words.max, rule.max);
    if (element.Has("anchor")) rule.align = anchor;
}

void LayoutItem::SetMode(Axis axis, Mode mode) {
    rules_[static_cast<size_t>(axis)].mode = mode;
    // Measurements and settled marks are compared with the revision, so without the bump the old
    // mode's results would still be used.
    GetNode().BumpLayoutRevision();
}

float LayoutItem::Grow(Axis axis) const {
    // A filling node with no grow of its own takes a share of 1.
    return grow_ <= 0 && RuleFor(axis).mode == Mode::Fill ? 1 : grow_;
}
