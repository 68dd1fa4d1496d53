#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

/// Moves the world camera: follows its targets, zooms, shakes, and keeps the view inside a room.
class CameraRig : public Component {
public:
    struct ShakePreset {
        /// The largest offset, as a fraction of the view's half-height.
        float strength = 0.022f;
        float seconds = 0.25f;
    };

    /// The camera follows the middle of its targets, and draws back if that is needed to keep them all in view.
    void AddTarget(Node& target) { targets_.emplace_back(&target); }
    void RemoveAllTargets() { targets_.clear(); }
    /// Where on the screen the targets are held, in half-heights from its centre.
    void SetFraming(Vec2 offset) { framing_ = offset; }
    /// Skips the glide to the targets.
    void SnapToTargets();

    /// The half-height asked for, part-way through a zoom or not.
    float HalfHeight() const { return halfHeight_; }
    void ZoomTo(float halfHeight, float seconds = 0, Ease ease = Ease::Linear);
    void ZoomBy(float amount, float seconds, Ease ease) { ZoomTo(halfHeight_ + amount, seconds, ease); }

    void Shake(ShakePreset preset);
    void Shake() { Shake(ShakePreset{}); }
    bool IsShaking() const { return shakeLeft_ > 0; }

    /// The view stays inside the room; along an axis on which the room is the smaller, it is centred on it.
    void SetRoom(const Rect& room) { room_ = room; }
    std::optional<Rect> Room() const { return room_; }

private:
    struct Zoom {
        float from = 0;
        float to = 0;
        float seconds = 0;
        Ease ease = Ease::Linear;
        float elapsed = 0;
    };

    void LateUpdate() override;
    void AdvanceZoom(float seconds);
    /// `share` is how much of the way to the targets is covered.
    void Follow(float share);
    void Apply();
    std::optional<Rect> TargetBounds() const;
    Vec2 ShakeOffset() const;

    std::vector<Handle<Node>> targets_;
    std::optional<Rect> room_;
    std::optional<Zoom> zoom_;
    Vec2 framing_;
    Vec2 focus_;
    float halfHeight_ = 250;
    /// The least half-height that shows every target.
    float fittingHalfHeight_ = 0;
    ShakePreset shake_;
    float shakeLeft_ = 0;
};
