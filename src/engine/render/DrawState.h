#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

/// The UI's space: design units with the origin at the centre of the screen, y up.
constexpr Vec2 kDesignSize{720, 1280};
constexpr Rect kScreenRect{-kDesignSize / 2, kDesignSize / 2};

/// A place in the drawing order. Equal places are drawn in the order of the tree.
struct SortKey {
    bool ui = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Within one order, what stands higher on the field is farther away and comes first.
    float nearness = 0;
    /// Keeps the members of a sorting group together; zero outside one.
    int group = 0;
    int orderInGroup = 0;

    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

/// What a node inherits from its ancestors.
struct DrawState {
    Transform toWorld;
    SortKey key;
    /// In the UI's space.
    Rect clip = kScreenRect;
    float alpha = 1;
    /// How many times larger the animations that are growing it will leave it. Its pictures and text are rasterised
    /// at that size from the start, so that growing, and going a little past that size, rasterises nothing on the way.
    float growth = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksPointer = true;
};

/// A component that changes how its node and everything below it is drawn.
class DrawModifier : public Component {
public:
    /// `serial` differs for each node of a frame and is never zero.
    virtual void Modify(DrawState& state, int serial) const = 0;
};
