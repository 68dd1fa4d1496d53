/*
 * Shows a portal at a random spot with a looping animation, and hides it after its closing
 * animation has had time to play. Showing and hiding share one lifetime, which holds the pending
 * switch-off.
 */
#include "battle/controller/WayPoint.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"

REGISTER_COMPONENT(WayPoint);

namespace {

constexpr int kReachX = 180;
constexpr int kReachY = 200;
constexpr double kCloseSeconds = 0.5;

}  // namespace

void WayPoint::Configure(const LayoutElement&) {
    // It opens at once when a stage is cleared: its pictures are rasterised while it waits hidden.
    GetNode().WantPicturesAheadWhileHidden();
}

void WayPoint::ShowWayPoint() {
    // Drops a switch-off still waiting from an earlier hide, which would otherwise make the
    // reopened portal vanish within half a second.
    closing_.Renew();
    AnimationState(TYPE_STATE::PORTAL_OPEN, /*loop=*/true);
    const int x = Random::Game().Range(-kReachX, kReachX);
    const int y = Random::Game().Range(-kReachY, kReachY);
    GetNode().SetLocalPosition({static_cast<float>(x), static_cast<float>(y)});
    SetActive(true);
}

void WayPoint::HideWayPoint() {
    if (!IsShow()) return;
    AnimationState(TYPE_STATE::PORTAL_CLOSE, /*loop=*/false);
    Timer::After(closing_, kCloseSeconds, [this] { SetActive(false); });
}

void WayPoint::AnimationState(TYPE_STATE state, bool loop) {
    Skeleton* skeleton = GetComponent<Skeleton>();
    // Without a loaded skeleton nothing plays, yet the portal is still shown and hidden on time.
    if (skeleton && skeleton->HasData()) skeleton->Play(STR_STATE.at(static_cast<size_t>(state)), loop);
}
