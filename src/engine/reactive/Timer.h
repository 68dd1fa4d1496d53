#pragma once

#include "engine/reactive/Subscription.h"

/// Calls on the scene's clock. They outlast the deactivation of their owner, and never fire in the frame that
/// set them unless that is their point.
namespace Timer {

/// Once; a delay of zero fires in the next frame.
Subscription After(Owner owner, double seconds, Action callback);
/// First after one period, and at most once a frame: missed periods are not made up.
Subscription Every(Owner owner, double seconds, Action callback);

Subscription NextFrame(Owner owner, Action callback);

/// Once, after this frame has been laid out and drawn.
Subscription EndOfFrame(Owner owner, Action callback);
Subscription EndOfNextFrame(Owner owner, Action callback);

/// Once, where the next frame delivers its finished loads and replies.
Subscription WithNextLoads(Owner owner, Action callback);

/// How many timers are waiting, for leak checks.
size_t PendingCount();

}  // namespace Timer
