/*
 * Gives groups their shared arithmetic: Room and AlignedOffset find where something starts inside
 * the padding, and Place turns that offset into anchors and a position. Offsets run rightwards or
 * downwards from the left or top edge, whereas node positions grow upwards.
 */
#include "engine/ui/groups/LayoutGroup.h"

#include "engine/ui/groups/LayoutPass.h"

void LayoutGroup::Configure(const LayoutElement& element) {
    padding_ = element.Sides("padding");
    gap_ = element.Vector("gap");
    alignment_ = element.Point("align", alignment_);
}

std::vector<Node*> LayoutGroup::Items() const {
    return LayoutPass::Participants(GetNode());
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, float size) {
    const float anchor = axis == Axis::X ? 0 : 1;
    const float pivot = Along(child.Pivot(), axis);
    // Going down, an offset of 30 with size 100 and pivot 0.5 gives -30 - 50 = -80, the pivot's
    // distance below the top edge.
    const float position = axis == Axis::X ? offset + size * pivot : -offset - size * (1 - pivot);
    child.SetAnchors(WithAlong(child.AnchorMin(), axis, anchor), WithAlong(child.AnchorMax(), axis, anchor));
    child.SetSizeDelta(WithAlong(child.SizeDelta(), axis, size));
    child.SetAnchoredPosition(WithAlong(child.AnchoredPosition(), axis, position));
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::X ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return std::max(0.f, Along(GetNode().Size(), axis) - PaddingAlong(axis));
}

float LayoutGroup::AlignedOffset(Axis axis, float size, std::optional<float> align) const {
    const float point = align.value_or(Along(alignment_, axis));
    const float spare = Room(axis) - size;
    // Alignment counts from the bottom but offsets from the top, hence 1 - point: top alignment
    // (1) starts right at the padding.
    return axis == Axis::X ? padding_.left + spare * point : padding_.top + spare * (1 - point);
}
