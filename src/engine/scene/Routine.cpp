/*
 * Runs coroutines over many frames. Start wraps a routine in a Run, adds it to the scene's Runs
 * service and takes its first step at once; the Routines phase then advances each active run.
 * Advance polls the pending wait, finishes an awaited inner routine, and only then resumes the
 * coroutine.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scene.h"

namespace {

struct Run : Listener {
    void Advance() {
        lastFrame = Time::Frame();
        // Starts as true so that a routine that throws is ended, not polled again.
        bool over = true;
        Guarded([&] { over = routine.Advance(*this); });
        if (over) disposed = true;
    }

    Routine routine;
    int64_t lastFrame = 0;
};

struct Runs : Lifetime {
    Runs() {
        Scene::Current().On(Phase::Routines).Subscribe(this, [this] {
            for (const auto& listener : all.Snapshot()) {
                auto& run = static_cast<Run&>(*listener);
                // A run started earlier in this frame has had its step, so its wait is first
                // polled in the next frame.
                if (run.IsActive() && run.lastFrame < Time::Frame()) run.Advance();
            }
        });
    }

    ListenerList all;
};

}  // namespace

Wait::Wait(std::function<bool()> isOver, bool mayBeOverAtOnce)
    : isOver_(std::move(isOver)), mayBeOverAtOnce_(mayBeOverAtOnce) {}

Wait Wait::NextFrame() {
    return Seconds(0);
}

Wait Wait::Seconds(double seconds) {
    // Seconds(0) is due already, but the false makes it suspend all the same, which is what gives
    // NextFrame its one frame.
    return {[due = Time::Now() + seconds] { return Time::Now() + Time::kTolerance >= due; }, false};
}

Wait Wait::Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

Routine::Suspension Routine::promise_type::await_transform(const Wait& wait) {
    if (wait.mayBeOverAtOnce_ && wait.isOver_()) return {.skipped = true};
    waitIsOver = wait.isOver_;
    return {.skipped = false};
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& routine) {
    awaited = std::move(routine);
    return {.skipped = false};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine is destroyed only at the closing brace, once the new one is in place.
    // Moving a routine onto itself keeps it.
    const Routine former(std::exchange(coroutine_, std::exchange(other.coroutine_, {})));
    return *this;
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

Subscription Routine::Start(Owner owner, Routine routine) {
    const auto run = std::make_shared<Run>();
    run->routine = std::move(routine);
    const Subscription subscription = Scene::Current().Service<Runs>().all.Add(std::move(owner), run);
    run->Advance();
    return subscription;
}

bool Routine::Advance(const Listener& run) {
    if (!coroutine_) return true;
    promise_type& promise = coroutine_.promise();
    if (promise.waitIsOver && !promise.waitIsOver()) return false;
    promise.waitIsOver = nullptr;

    while (!coroutine_.done() && !promise.waitIsOver) {
        // An empty routine counts as over, so a plain resume passes straight through. The inner
        // step may have ended the run, in which case this coroutine must not be resumed.
        if (!promise.awaited.Advance(run) || !run.IsActive()) return false;
        promise.awaited = {};
        coroutine_.resume();
        // An inner routine's error leaves through the outer Advance calls and does not enter the
        // outer coroutine's body.
        if (promise.error) std::rethrow_exception(promise.error);
    }
    return coroutine_.done();
}
