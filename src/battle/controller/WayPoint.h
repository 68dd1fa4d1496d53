#pragma once

#include "engine/scene/Component.h"

/// The portal that opens when a stage is cleared.
class WayPoint : public Component {
public:
    /// Opens it at a random spot of the field.
    void ShowWayPoint();
    void HideWayPoint();
    /// It still counts as shown while it closes.
    bool IsShow() const { return ActiveSelf(); }

    void Configure(const LayoutElement& element) override;

private:
    enum class TYPE_STATE { PORTAL_OPEN = 0, PORTAL_CLOSE = 1 };
    static constexpr std::array STR_STATE{"potal", "potal_close"};

    void AnimationState(TYPE_STATE state, bool loop);

    Lifetime closing_;
};
