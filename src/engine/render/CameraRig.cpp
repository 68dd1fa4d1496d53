#include "engine/render/CameraRig.h"

#include "engine/render/Camera.h"

REGISTER_COMPONENT(CameraRig);

namespace {

constexpr float kAspect = kDesignSize.x / kDesignSize.y;
/// The time in which about two thirds of the distance to the targets is covered.
constexpr float kFollowSeconds = 0.15f;
/// The share of the view that several targets may span.
constexpr float kTargetSpan = 0.7f;
/// Closer to its targets than this share of the view's half-height, a quarter of a pixel in a window 1920 tall, the
/// camera comes to rest on them, so that a still scene looks the same from frame to frame.
constexpr float kRestShare = 2.5e-4f;
/// In radians a second; unrelated, so that the shake does not run along a line.
constexpr Vec2 kShakeFrequency{83, 107};

float KeepInside(float centre, float halfView, float min, float max) {
    return 2 * halfView >= max - min ? (min + max) / 2 : std::clamp(centre, min + halfView, max - halfView);
}

}  // namespace

void CameraRig::SnapToTargets() {
    Follow(1);
    Apply();
}

void CameraRig::ZoomTo(float halfHeight, float seconds, Ease ease) {
    zoom_ = {halfHeight_, std::max(halfHeight, 1.f), seconds, ease};
    AdvanceZoom(0);
}

void CameraRig::Shake(ShakePreset preset) {
    shake_ = preset;
    shakeLeft_ = preset.seconds;
}

void CameraRig::LateUpdate() {
    const float seconds = Time::Delta();
    AdvanceZoom(seconds);
    Follow(1 - std::exp(-seconds / kFollowSeconds));
    shakeLeft_ = std::max(shakeLeft_ - seconds, 0.f);
    Apply();
}

void CameraRig::AdvanceZoom(float seconds) {
    if (!zoom_) return;
    zoom_->elapsed += seconds;
    if (zoom_->elapsed < zoom_->seconds) {
        halfHeight_ = Lerp(zoom_->from, zoom_->to, Evaluate(zoom_->ease, zoom_->elapsed / zoom_->seconds));
    } else {
        halfHeight_ = zoom_->to;
        zoom_.reset();
    }
}

void CameraRig::Follow(float share) {
    const std::optional<Rect> bounds = TargetBounds();
    if (!bounds) return;
    const float fitting = std::max(bounds->Height(), bounds->Width() / kAspect) / 2 / kTargetSpan;
    const float rest = kRestShare * std::max(halfHeight_, fittingHalfHeight_);
    fittingHalfHeight_ =
        std::abs(fitting - fittingHalfHeight_) < rest ? fitting : Lerp(fittingHalfHeight_, fitting, share);
    const Vec2 centre = bounds->Center();
    focus_ = (centre - focus_).Length() < rest ? centre : Lerp(focus_, centre, share);
}

void CameraRig::Apply() {
    Camera& camera = Camera::World();
    camera.halfHeight = std::max(halfHeight_, fittingHalfHeight_);
    Vec2 centre = focus_ - framing_ * camera.halfHeight;
    if (room_) {
        centre = {KeepInside(centre.x, camera.halfHeight * kAspect, room_->min.x, room_->max.x),
                  KeepInside(centre.y, camera.halfHeight, room_->min.y, room_->max.y)};
    }
    camera.position = centre + ShakeOffset() * camera.halfHeight;
}

std::optional<Rect> CameraRig::TargetBounds() const {
    std::optional<Rect> bounds;
    for (const Handle<Node>& target : targets_) {
        if (!target) continue;
        const Vec2 point = target->WorldPosition();
        bounds = bounds ? bounds->Including(point) : Rect{point, point};
    }
    return bounds;
}

Vec2 CameraRig::ShakeOffset() const {
    if (!IsShaking()) return {};
    const Vec2 phase = kShakeFrequency * shakeLeft_;
    return Vec2{std::sin(phase.x), std::sin(phase.y)} * (shake_.strength * shakeLeft_ / shake_.seconds);
}
