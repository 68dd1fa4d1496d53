#include "server/CoroutineQueue.h"

namespace {

/// Returns whether the routine is over, which a failure also makes it.
bool Step(Routine& routine, const Listener& run) {
    bool over = true;
    Guarded([&] { over = routine.Advance(run); });
    return over;
}

}  // namespace

CoroutineQueue::CoroutineQueue(unsigned maxActive, Starter starter)
    : maxActive_(maxActive), starter_(std::move(starter)) {
    if (maxActive == 0) Fail("maxActive: Must be at least one");
}

void CoroutineQueue::Run(Routine routine) {
    if (numActive_ < maxActive_) {
        starter_(Runner(std::move(routine)));
    } else {
        queue_.push_back(std::move(routine));
    }
}

// The routine is stepped rather than awaited, since the failure of an awaited routine would end this one too.
Routine CoroutineQueue::Runner(Routine routine) {
    Listener run;
    run.owner = this;
    ++numActive_;
    while (!Step(routine, run)) co_await Wait::NextFrame();
    --numActive_;

    if (queue_.empty()) co_return;
    Routine next = std::move(queue_.front());
    queue_.pop_front();
    Run(std::move(next));
}

Routine NetworkHelper::ToNetworkCompletion(std::function<void(Action)> action) {
    const auto isComplete = std::make_shared<bool>(false);
    action([isComplete] { *isComplete = true; });
    co_await Wait::Until([&isComplete] { return *isComplete; });
}
