#pragma once

#include "engine/scene/Component.h"

class Camera;
class CameraRig;

/// The battle's camera: whom it follows, its three zooms and its shake.
class CameraController : public Component {
public:
    enum class ZOOM { IN = 0, ORIGIN = 1, OUT = 2 };

    Camera& MainCamera() const;
    Camera& UICamera() const;

    /// The part of the field in which the battle takes place. Dashes end inside it.
    Rect CameraDimensions() const { return CameraRoom; }
    /// Keeps the view on a map of that size around the origin.
    void SetMapSize(Vec2 size);

    /// Follows `obj` alone.
    void SetObjCameraTarget(Node& obj);
    /// Keeps `obj` in view as well.
    void AddObjCameraTarget(Node& obj);
    void CameraZoom(ZOOM zoom);
    void Shake();
    /// Skips the glide to the targets, for when the screen is covered.
    void Snap();
    /// While a page covers the lower screen, the targets are held in the strip above it.
    void SetPageOpen(bool open) { pageOpen_ = open; }
    bool IsPageOpen() const { return pageOpen_; }

protected:
    void OnCreate() override;

private:
    void Update() override;

    CameraRig* _camera2D = nullptr;
    Rect CameraRoom;
    Rect map_;
    bool pageOpen_ = false;
    /// How far above the screen's centre the targets are held, in half-heights.
    float lift_ = 0;
};
