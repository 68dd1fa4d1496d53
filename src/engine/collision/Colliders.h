#pragma once

#include <optional>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

/// A hit area: a box with fully rounded ends along its longer side. It counts only while it is enabled.
class CapsuleCollider : public Component {
public:
    /// Whether a circle touches the capsule anywhere on its way between two world points.
    bool IsTouchedBy(Vec2 from, Vec2 to, float radius) const;

    Vec2 size;
    Vec2 offset;

protected:
    void OnEnable() override;
};

/// Reports each capsule that it enters. It is swept from one fixed step to the next, so it can't skip over one.
class CircleTrigger : public Component {
public:
    float radius = 1;
    Subject<CapsuleCollider*> OnEnter;

protected:
    void OnEnable() override;

private:
    void Sweep();

    std::optional<Vec2> lastPosition_;
    std::vector<Handle<CapsuleCollider>> touching_;
};
