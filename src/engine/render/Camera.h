#pragma once

#include "engine/render/DrawState.h"

/// An orthographic view. There are two in a scene: one onto the world, and one, which never moves, onto the UI.
/// A "screen point" is a point of the UI's space.
class Camera : public Lifetime {
public:
    static Camera& World();
    static Camera& Ui();

    Vec2 WorldToScreenPoint(Vec2 point) const { return ToScreen().Apply(point); }
    Transform ToScreen() const;
    /// What can be seen.
    Rect View() const { return ToScreen().Inverse().Apply(kScreenRect); }

    Vec2 position;
    float halfHeight = kDesignSize.y / 2;
    /// The sorting layers it draws; see `MaskOf`.
    uint32_t cullingMask = ~0u;
};
