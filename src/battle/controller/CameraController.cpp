#include "battle/controller/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"

REGISTER_COMPONENT(CameraController);

namespace {

struct Zoom {
    float halfHeight;
    float seconds;
    Ease ease;
};
/// By CameraController::ZOOM.
constexpr std::array<Zoom, 3> kZooms{
    {{180, 0.15f, Ease::InQuad}, {250, 0.3f, Ease::Linear}, {650, 0.3f, Ease::OutQuad}}};

/// The open ground of every map; its scenery stands outside.
constexpr Rect kOpenGround{{-225, -195}, {225, 195}};

// These put a hero in the middle of what the HUD, or a page, leaves free.
constexpr float kHudLift = 0.05f;
constexpr float kPageLift = 0.42f;
constexpr float kLiftPerSecond = 1.8f;

}  // namespace

void CameraController::OnCreate() {
    _camera2D = &GetNode().GetOrAddComponent<CameraRig>();
    CameraRoom = kOpenGround;
    lift_ = kHudLift;
}

Camera& CameraController::MainCamera() const {
    return Camera::World();
}

Camera& CameraController::UICamera() const {
    return Camera::Ui();
}

void CameraController::SetMapSize(Vec2 size) {
    map_ = {-size / 2, size / 2};
}

void CameraController::SetObjCameraTarget(Node& obj) {
    _camera2D->RemoveAllTargets();
    AddObjCameraTarget(obj);
}

void CameraController::AddObjCameraTarget(Node& obj) {
    _camera2D->AddTarget(obj);
}

void CameraController::CameraZoom(ZOOM zoom) {
    const auto [halfHeight, seconds, ease] = kZooms.at(static_cast<size_t>(zoom));
    _camera2D->ZoomTo(halfHeight, seconds, ease);
}

void CameraController::Shake() {
    _camera2D->Shake();
}

void CameraController::Snap() {
    _camera2D->SnapToTargets();
}

void CameraController::Update() {
    const float step = kLiftPerSecond * Time::Delta();
    lift_ += std::clamp((pageOpen_ ? kPageLift : kHudLift) - lift_, -step, step);
    _camera2D->SetFraming({0, lift_});

    // Behind a page the view may leave the map unseen.
    Rect room = map_;
    room.min.y -= (lift_ - kHudLift) * _camera2D->HalfHeight();
    _camera2D->SetRoom(room);
}
