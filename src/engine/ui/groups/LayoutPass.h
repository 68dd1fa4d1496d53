#pragma once

#include <vector>

#include "engine/ui/groups/LayoutItem.h"

/// Sizes and arranges nodes: all widths first, then the heights, which depend on them where text wraps.
/// It runs once a frame and visits only the active subtrees in which something changed.
class LayoutPass : public Lifetime {
public:
    /// Made as a service of the scene, by the first layout that is built.
    LayoutPass();

    /// Brings the sizes and positions at and below `node` up to date now, even while its screen is hidden.
    static void Run(Node& node);

    /// The size that `node` asks for.
    static float PreferredSize(Node& node, Axis axis);
    /// The active children that take up room.
    static std::vector<Node*> Participants(const Node& parent);

private:
    static float ContentSize(Node& node, Axis axis);
    static void Fit(Node& node, Axis axis);
    static void Arrange(Node& node, Axis axis);

    unsigned settledRevision_ = 0;
};
