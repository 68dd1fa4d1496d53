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
    /// Fits the room to a map of that size around the origin.
    void SetMapSize(Vec2 size);

    /// Follows `obj` alone.
    void SetObjCameraTarget(Node& obj);
    /// Keeps `obj` in view as well.
    void AddObjCameraTarget(Node& obj);
    void CameraZoom(ZOOM zoom);
    void Shake();

protected:
    void OnCreate() override;

private:
    void Update() override;

    CameraRig* _camera2D = nullptr;
    Rect CameraRoom;
    /// How far above the screen's centre the targets are held, in half-heights.
    float lift_ = 0;
};
