#pragma once

#include "engine/scene/Component.h"

class PVPStarAnimation;

/// The place of one star: a win in the player's league.
class CellPVPStar : public Component {
public:
    void Hide();
    /// A star that is not idle drops into its place.
    void Show(bool isIdle);
    void ShowFx() { Fx->SetActive(true); }

protected:
    void OnCreate() override { Hide(); }

private:
    Ref<Node> Fx{this, "Fx"};
    Ref<PVPStarAnimation> Star{this, "Star"};
};
