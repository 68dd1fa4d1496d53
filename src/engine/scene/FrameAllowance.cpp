/*
 * Tallies the time spent in the current frame; each query or charge calls `Renew` first.
 */
#include "engine/scene/FrameAllowance.h"

#include <utility>

#include "engine/scene/Scene.h"

FrameAllowance& FrameAllowance::Current() {
    return Scene::Current().Service<FrameAllowance>();
}

bool FrameAllowance::HasTimeLeft() {
    Renew();
    return spent_ < kPerFrame;
}

bool FrameAllowance::Untouched() {
    Renew();
    return !touched_;
}

void FrameAllowance::UseUp() {
    Spend(kPerFrame);
}

void FrameAllowance::Spend(Clock::duration took) {
    Renew();
    spent_ += took;
    touched_ = true;
}

void FrameAllowance::Renew() {
    // The exchange stores the new frame number and compares the old, so only a frame's first call
    // clears the tally.
    if (std::exchange(frame_, Time::Frame()) == Time::Frame()) return;
    spent_ = {};
    touched_ = false;
}
