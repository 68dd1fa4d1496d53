#pragma once

#include <vector>

#include "engine/render/DrawState.h"

class Graphic;

/// A graphic and all that it inherits. Valid until the tree changes.
struct DrawItem {
    Graphic* graphic;
    DrawState state;
};

/// A node of the UI and all that it inherits. Valid until the tree changes.
struct UiSurface {
    Node* node;
    DrawState state;

    /// Whether the screen point lies in the node's rectangle and is not clipped away.
    bool Contains(Vec2 point) const {
        return state.clip.Contains(point) && node->LocalRect().Contains(state.toWorld.Inverse().Apply(point));
    }
};

/// The order in which the active part of a tree is drawn.
namespace DrawList {

/// An inactive node below active ones, with what it would inherit from them; or an active one faded out, with what it
/// has.
struct InactiveNode {
    Node* node;
    DrawState state;
    bool faded = false;
};

/// Fills `items` with the graphics that can be seen, back to front, and any `wanted` with the inactive or faded nodes
/// that want their pictures rasterised ahead, in the order of the tree.
void CollectGraphics(Node& root, std::vector<DrawItem>& items, std::vector<InactiveNode>* wanted = nullptr);

/// Fills `items` with every graphic of the node and below it, active or not, in the order of the tree: false when
/// there are more than `most`, and then `items` holds only some of them.
bool CollectInactiveGraphics(const InactiveNode& node, size_t most, std::vector<DrawItem>& items);

/// Every active node of the UI, whether it draws anything or not, front to back: the order to hit-test in.
std::vector<UiSurface> UiFrontToBack(Node& root);

}  // namespace DrawList
