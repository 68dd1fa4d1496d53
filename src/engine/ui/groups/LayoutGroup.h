#pragma once

#include "engine/ui/groups/LayoutItem.h"
#include "engine/ui/layout/LayoutElement.h"

/// Arranges the active children of its node. It is asked about widths first and about heights afterwards.
class LayoutGroup : public Component {
public:
    void Configure(const LayoutElement& element) override;

    /// The size that the children need, padding included.
    virtual float Measure(Axis axis) = 0;
    virtual void Arrange(Axis axis) = 0;
    /// The room between neighbours.
    Vec2 Gap() const { return gap_; }

protected:
    /// `alignment` is the default point of the node, from (0, 0) at its bottom left, at which the children gather.
    explicit LayoutGroup(Vec2 alignment) : alignment_(alignment) {}

    /// The children that take part.
    std::vector<Node*> Items() const;
    /// Puts `child` at `offset` from this node's left or top edge.
    static void Place(Node& child, Axis axis, float offset, float size);

    float PaddingAlong(Axis axis) const;
    /// The node's size inside the padding.
    float Room(Axis axis) const;
    /// The offset at which something of `size` starts when it is aligned at `align`, by default the group's alignment.
    float AlignedOffset(Axis axis, float size, std::optional<float> align = {}) const;

    Edges padding_;
    Vec2 gap_;
    Vec2 alignment_;
};
