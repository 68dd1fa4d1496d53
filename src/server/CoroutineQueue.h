#pragma once

#include <deque>

#include "engine/scene/Routine.h"

/// Runs routines in the order given, a limited number at a time. One that fails is logged and frees its slot.
class CoroutineQueue : public Lifetime {
public:
    using Starter = std::function<Subscription(Routine)>;

    /// `starter` starts a routine on a host that does not outlive the queue. Fails when `maxActive` is 0.
    CoroutineQueue(unsigned maxActive, Starter starter);

    void Run(Routine routine);

private:
    Routine Runner(Routine routine);

    unsigned maxActive_;
    Starter starter_;
    std::deque<Routine> queue_;
    unsigned numActive_ = 0;
};

namespace NetworkHelper {

/// For a routine to await: calls `action` and ends once the completion that it was handed has been called.
Routine ToNetworkCompletion(std::function<void(Action complete)> action);

}  // namespace NetworkHelper
